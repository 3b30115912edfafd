// Printing from the form-entry screen is not available yet: F7 says so on the status row, as
// an error message is shown, and changes nothing.
#include "entry/entry_actions.h"
#include "program.h"
#include "ui/messages.h"

namespace nytax {

void printFromEntry(Program& program) { showStatusText(program, "1Printing is not available yet"); }

}  // namespace nytax
