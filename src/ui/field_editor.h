#pragma once
// The field editor: every key the program reads passes through it. It edits one field of
// the current tables in place on the screen and returns the key that ended the edit.
#include "ui/keyboard.h"

namespace nytax {
struct Program;

// How an edit ended: by an end key or an active function key, by a move key, or by typing
// that filled the field.
enum class EditEnding { END_KEY, MOVE_KEY, FIELD_FILLED };

// The key that ended an edit and how; a filled field ends with TAB.
struct EditResult {
  KeyCode key;
  EditEnding ending;

  bool operator==(const EditResult&) const = default;
  bool endedBy(KeyCode endKey) const { return ending == EditEnding::END_KEY && key == endKey; }
};

// Edits field `field` of the current tables. A touched field's value is stored back by its
// kind; an amount past the range of an amount is refused with a message, and the edit goes
// on with the text as typed.
EditResult editField(Program& program, int field);

}  // namespace nytax
