#pragma once
// The mouse on the screens, as the keys it stands for: the wheel turns the pages of a form
// (PgDn, PgUp) and moves through the fields elsewhere (Down, Up), a click on the key bar
// presses the key under it, and a click elsewhere moves to the field clicked as the keys
// would, so that the field left is checked first.
#include <optional>

#include "platform/mouse_report.h"
#include "ui/keyboard.h"

namespace nytax {
struct Program;

// The key a report stands for; a click off the key bar is keys::MOUSE_CLICK with its place
// in UiState::click. Nothing for a report that stands for no key.
std::optional<KeyCode> keyForMouse(Program& program, const platform::MouseReport& report);

// What the click in UiState::click does while field `field` of the current tables is being
// edited: keys::moveToField() of the field clicked on the same page (a click on another
// column of a list row moves to the row's mark), or, on a menu page whose field takes one
// character, the key of the choice clicked ("1   Prepare a new resident return"), typed as
// if from the keyboard. Nothing for a click on the field itself or beside every field and
// choice.
std::optional<KeyCode> keyForClick(const Program& program, int field);

}  // namespace nytax
