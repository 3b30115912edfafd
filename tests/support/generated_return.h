#pragma once
// Returns generated on the forms of a started program, filled in as a user at the screens
// would leave them: each line that takes a supporting form given copies of it (several of
// a form that may have several, a statement behind a statement), a value of its kind on
// the input lines (one their checks refuse is left blank), every other overridable
// computed line overridden with a value of its own, every other copy of a form other than
// the statement named. The values follow a seed, so that a failing return can be built
// again.
#include <cstdint>

#include "ui/program.h"

namespace nytax::testing {

// Builds a new return of main form `mainForm` (1 or 11) with its description; the work file
// must be open. Not recalculated. False when a copy could not be made or paged (a message
// has been shown).
bool generateReturn(Program& program, int mainForm, uint32_t seed);

}  // namespace nytax::testing
