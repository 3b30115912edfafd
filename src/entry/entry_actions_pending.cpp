// Printing from the form-entry screen is not available yet: F7 says so on the status row
// and changes nothing.
#include "entry/entry_actions.h"
#include "program.h"
#include "ui/screen.h"

namespace nytax {
namespace {

constexpr int NOTICE_COLUMN = 4;
constexpr int NOTICE_HOLD_MS = 2000;

}  // namespace

void printFromEntry(Program& program) {
  clearMessageArea(program);
  program.screen.currentAttribute = attribute(program, ATTR_MESSAGE) | BRIGHT;
  putText(program, STATUS_ROW, NOTICE_COLUMN, "Printing is not available yet");
  flushScreen(program);
  beep(program);
  program.platform.console.waitUntilKeyWaiting(NOTICE_HOLD_MS);
}

}  // namespace nytax
