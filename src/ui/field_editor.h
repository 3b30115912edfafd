#pragma once
// The field editor: every key the program reads passes through it. It edits one field of
// the current tables in place on the screen and returns the key that ended the edit.
#include "ui/keyboard.h"

namespace nytax {
struct Program;


// Edits field `field` of the current tables. The result is negative (minus the key) for an
// end key or an active function key, positive for a move key, and TAB when typing filled
// the field. A touched field's value is stored back by its kind.
KeyCode editField(Program& program, int field);

}  // namespace nytax
