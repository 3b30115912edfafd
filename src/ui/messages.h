#pragma once
// Numbered messages on the status row; their texts are the forms layer's.
#include <initializer_list>
#include <string_view>

namespace nytax {
struct Program;

void showMessage(Program& program, int number);
void showMessage(Program& program, int number, std::initializer_list<std::string_view> fillers);
// Shows the message a dialog left for the screen it returns to, once that screen is
// drawn again (UiState::messageAfterRedraw); nothing when there is none.
void showMessageAfterRedraw(Program& program);
// Shows a text with its class character first as a message is shown.
void showStatusText(Program& program, const char* text);

}  // namespace nytax
