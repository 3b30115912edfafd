#include "ui/messages.h"

#include "forms/message_numbers.h"
#include "forms/message_texts.h"
#include "ui/program.h"
#include "ui/screen.h"

namespace nytax {

namespace {

constexpr int MESSAGE_ROW = STATUS_ROW;
constexpr int HOLD_SECONDS = 2;
// How long one pause of a holding message lasts; the hold re-reads the clock after each.
constexpr int HOLD_POLL_MS = 100;

long long secondsOfDay(Program& program) {
  platform::DateTime t = program.platform.console.now();
  return ((static_cast<long long>(t.day) * 24 + t.hour) * 60 + t.minute) * 60 + t.second;
}

// Holds the program until the clock's whole seconds have advanced by two (between one and
// two seconds of real time). Keys typed meanwhile stay waiting for whoever reads next.
void holdMessage(Program& program) {
  platform::Console& console = program.platform.console;
  const long long start = secondsOfDay(program);
  for (;;) {
    const long long now = secondsOfDay(program);
    // A clock that went back (a new month, or the time set back) ends the hold.
    if (now - start >= HOLD_SECONDS || now < start) return;
    if (!console.pauseFor(HOLD_POLL_MS)) return;
  }
}

}  // namespace

void showMessage(Program& program, int number) { showStatusText(program, messageText(number)); }

void showMessage(Program& program, int number, std::initializer_list<std::string_view> fillers) {
  showStatusText(program, messageText(number, fillers).c_str());
}

void showMessageAfterRedraw(Program& program) {
  std::string& message = program.ui.messageAfterRedraw;
  if (message.empty()) return;
  const std::string text = std::move(message);
  message.clear();
  showStatusText(program, text.c_str());
}

void showStatusText(Program& program, const char* text) {
  clearMessageArea(program);
  program.screen.currentAttribute = attribute(program, ATTR_MESSAGE) | BRIGHT;
  putText(program, MESSAGE_ROW, MESSAGE_FIRST_COLUMN, text + 1);
  // Shown at once: information messages announce work that may take a while.
  flushScreen(program);
  if (text[0] != '0') {
    beep(program);
    holdMessage(program);
  }
  program.ui.messagePending = true;
}

}  // namespace nytax
