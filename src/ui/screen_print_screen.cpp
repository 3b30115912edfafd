#include "ui/screen_print_screen.h"

#include <string>

#include "ui/keyboard.h"
#include "ui/messages.h"
#include "ui/program.h"
#include "ui/screen.h"

namespace nytax {
namespace {

constexpr int LAST_COLUMN = 80;

}  // namespace

void ScreenPrintScreen::clearRows(int firstRow, int lastRow) {
  program_.screen.currentAttribute = blankAttribute(program_);
  clearWindow(program_, firstRow, 1, lastRow, LAST_COLUMN);
  flushScreen(program_);
}

void ScreenPrintScreen::showText(int row, int column, std::string_view text) {
  program_.screen.currentAttribute = attribute(program_, ATTR_TEXT);
  putText(program_, row, column, std::string(text).c_str());
  // Progress is shown while the run goes on, not at the next wait for a key.
  flushScreen(program_);
}

bool ScreenPrintScreen::escapePressed() {
  platform::Console& console = program_.platform.console;
  if (!console.keyWaiting()) return false;
  const auto key = console.waitForKey(0);
  return key && *key == keys::ESC;
}

bool ScreenPrintScreen::waitForKey() { return readKey(program_) == keys::ESC; }

void ScreenPrintScreen::report(std::string_view message) {
  // An error message: it rings and holds, and the run goes on after it.
  const std::string text = "1" + std::string(message);
  showStatusText(program_, text.c_str());
}

}  // namespace nytax
