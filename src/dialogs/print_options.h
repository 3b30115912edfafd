#pragma once
// The print settings page (main-screen page 4), shown before every print run.
#include "ui/keyboard.h"

namespace nytax {
struct Program;

// The fields of the page, in the order they are bound.
constexpr int PRINT_OPTION_FIELDS = 14;

// Edits the print settings until F2 (every field valid), Esc or F10, and returns that key.
// However it is left, the two offsets are taken from their texts and the printer codes are
// rebuilt for the printer type.
KeyCode showPrintOptions(Program& program);

}  // namespace nytax
