#pragma once
// The texts of the numbered messages (message_numbers.h), each with its class character
// first: "0" information, any other an error.
#include <initializer_list>
#include <string>
#include <string_view>

namespace nytax {

constexpr int MESSAGE_COUNT = 49;
// The message area of the status row: columns 3 to 53, where the indicators begin.
constexpr int MESSAGE_FIRST_COLUMN = 3;
constexpr int MESSAGE_LAST_COLUMN = 53;
constexpr size_t MESSAGE_AREA_WIDTH = MESSAGE_LAST_COLUMN - MESSAGE_FIRST_COLUMN + 1;

// The text of a message with its class character first; "0" alone for a number outside
// the table.
const char* messageText(int number);
// The same with each "{}" of the text replaced by the next of `fillers`, cut to the message
// area.
std::string messageText(int number, std::initializer_list<std::string_view> fillers);

}  // namespace nytax
