#pragma once
// Sending bytes and lines to the output of the print run.
#include <cstdint>
#include <string_view>

namespace nytax {
struct Program;

constexpr uint8_t CARRIAGE_RETURN = 13;
constexpr uint8_t LINE_FEED = 10;
constexpr uint8_t FORM_FEED = 12;

// Every byte a print run produces goes out here.
void sendPrintByte(Program& program, uint8_t byte);
void sendPrintBytes(Program& program, std::string_view bytes);
// Carriage return and line feed; counts the line for the statement pages.
void newLine(Program& program);
// The text, every byte of it (zero bytes too), then a new line.
void printLine(Program& program, std::string_view text);

}  // namespace nytax
