#pragma once
// Numbered messages on the status row, and the function-key label and help table.
#include <initializer_list>
#include <string>
#include <string_view>

namespace nytax {
struct Program;

constexpr int MESSAGE_COUNT = 49;
// The text of a message with its class character first ("0" information, else error).
const char* messageText(int number);
// The same with each "{}" of the text replaced by the next of `fillers`, cut to the message
// area.
std::string messageText(int number, std::initializer_list<std::string_view> fillers);
void showMessage(Program& program, int number);
void showMessage(Program& program, int number, std::initializer_list<std::string_view> fillers);
// Shows the message a dialog left for the screen it returns to, once that screen is
// drawn again (UiState::messageAfterRedraw); nothing when there is none.
void showMessageAfterRedraw(Program& program);
// Shows a text with its class character first as a message is shown.
void showStatusText(Program& program, const char* text);

constexpr int KEY_LABEL_COUNT = 24;
const char* keyLabel(int index);  // six characters
const char* keyHelpText(int index);

}  // namespace nytax
