#pragma once
// The commands of a print layout: bytes from 220 up, some followed by argument bytes.
#include <cstdint>

namespace nytax {
struct PrintStore;
class ByteReader;

constexpr uint8_t FIRST_LAYOUT_COMMAND = 220;

// Runs one command of the layout of copy `copyIndex` (of `formType`) in the current
// section, reading its arguments from the layout. A layout that ends inside the arguments
// leaves the command undone, and the result is false.
bool runLayoutCommand(PrintStore& print, ByteReader& layout, int formType, int copyIndex,
                      uint8_t command);

}  // namespace nytax
