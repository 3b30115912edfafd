#pragma once
// The state of one level of the form-entry driver, and its function keys.
#include <cstdint>

#include "ui/keyboard.h"

namespace nytax {
struct Program;

struct EntryLevel {
  int copy = 0;
  // The copy's form type and copy number as found on entry; after the status screen they
  // tell whether the copy at this index is still the same copy.
  int formType = 0;
  int copyNumber = 0;
  int page = 1;
  int field = 0;
  bool redraw = true;
  bool withTexts = true;
  int32_t calculatorValue = 0;
  // A message to show once the page has been redrawn (0 for none).
  int messageAfterRedraw = 0;
};

enum class AfterKey { STAY, LEAVE };

// F1 to F10 and Esc on the form-entry screen; false for any other key.
bool isEntryFunctionKey(KeyCode key);
AfterKey runEntryFunctionKey(Program& program, EntryLevel& level, KeyCode key);

}  // namespace nytax
