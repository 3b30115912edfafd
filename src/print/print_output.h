#pragma once
// Sending bytes and lines to the output of the print run.
#include <cstdint>
#include <string_view>

namespace nytax {
struct PrintStore;

constexpr uint8_t CARRIAGE_RETURN = 13;
constexpr uint8_t LINE_FEED = 10;
constexpr uint8_t FORM_FEED = 12;

// Every byte a print run produces goes out here.
void sendPrintByte(PrintStore& print, uint8_t byte);
void sendPrintBytes(PrintStore& print, std::string_view bytes);
// Carriage return and line feed; counts the line for the statement pages.
void newLine(PrintStore& print);
// The text, every byte of it (zero bytes too), then a new line.
void printLine(PrintStore& print, std::string_view text);

}  // namespace nytax
