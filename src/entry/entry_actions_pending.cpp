// Priming and printing from the form-entry screen are not available yet: their keys say
// so on the status row and change nothing.
#include "entry/entry_actions.h"
#include "program.h"
#include "ui/screen.h"

namespace nytax {
namespace {

constexpr int NOTICE_ROW = STATUS_ROW;
constexpr int NOTICE_COLUMN = 4;
constexpr int NOTICE_HOLD_MS = 2000;

void showUnavailable(Program& program, const char* notice) {
  clearMessageArea(program);
  program.screen.currentAttribute = attribute(program, ATTR_MESSAGE) | BRIGHT;
  putText(program, NOTICE_ROW, NOTICE_COLUMN, notice);
  flushScreen(program);
  beep(program);
  program.platform.console.waitUntilKeyWaiting(NOTICE_HOLD_MS);
}

}  // namespace

void primeFromEntry(Program& program) {
  showUnavailable(program, "Priming from a federal return is not available yet");
}

void printFromEntry(Program& program) { showUnavailable(program, "Printing is not available yet"); }

}  // namespace nytax
