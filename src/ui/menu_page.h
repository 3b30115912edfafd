#pragma once
// Running a page of a dialog screen: moving between its fields, checking what was typed
// and returning the key the user chose.
#include "ui/keyboard.h"

namespace nytax {
struct Program;

// Runs the page (the caller has drawn the key bar and the page) and returns the end key,
// function key or unhandled move key that ended an edit, or the set's wrapResult when Tab
// or Enter wrap from the page's last field to its first. Values are in their storage.
// The cursor starts on `startField` when it is given, else on the first enterable field.
KeyCode runMenuPage(Program& program, int formType, int page, int startField = -1);

// The check of field `field` on main-screen page `page`: 1 valid, 0 invalid (its message
// has been shown).
int checkMenuField(Program& program, int field, int page);

}  // namespace nytax
