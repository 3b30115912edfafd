#pragma once
// Numbered messages on the status row, and the function-key label and help table.
#include <initializer_list>
#include <string>
#include <string_view>

namespace nytax {
struct Program;

constexpr int MESSAGE_COUNT = 46;
// The text of a message with its class character first ("0" information, else error).
const char* messageText(int number);
// The same with each "{}" of the text replaced by the next of `fillers`.
std::string messageText(int number, std::initializer_list<std::string_view> fillers);
void showMessage(Program& program, int number);
void showMessage(Program& program, int number, std::initializer_list<std::string_view> fillers);
// Shows a text with its class character first as a message is shown.
void showStatusText(Program& program, const char* text);

constexpr int KEY_LABEL_COUNT = 24;
const char* keyLabel(int index);  // six characters
const char* keyHelpText(int index);

}  // namespace nytax
