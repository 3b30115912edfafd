#pragma once
// The forms status screen (F8 of the form-entry screen).
#include "dialogs/forms_list.h"

namespace nytax {
struct Program;

// F8 of the form-entry screen: -2 when the user left without acting; -1 when copies were
// deleted or nothing was chosen (the caller recalculates the whole return); otherwise the
// index of the copy to open (0 for the main form).
int runStatusScreen(Program& program);

}  // namespace nytax
