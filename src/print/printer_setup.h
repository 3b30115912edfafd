#pragma once
// The printer initialisation bytes the user writes in the print settings.
#include <string>
#include <string_view>

namespace nytax {

// The most bytes a set-up text of 40 characters can make, the carriage return included.
constexpr size_t MAX_PRINTER_SETUP_BYTES = 41;

// A backslash starts a byte written as a decimal number, which a space ends; spaces are
// dropped; any other character is itself. A carriage return follows when any byte was
// made. The bytes end at the first zero byte (the text ends at its terminator), so "\0"
// and a blank text both give nothing.
std::string parsePrinterSetup(std::string_view setupText);

}  // namespace nytax
