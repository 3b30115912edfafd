#include "platform/terminal_mouse.h"

#define NCURSES_WIDECHAR 1
#include <curses.h>
#include <unistd.h>

#include <array>
#include <charconv>
#include <cstdlib>
#include <cstring>

namespace nytax::platform {

namespace {

constexpr const char* kSgrOn = "\033[?1006h";
// SGR button numbers: 0 the left button, 64 and 65 the wheel; 4, 8 and 16 add Shift, Alt
// and Ctrl, which change nothing here; 32 is a motion.
constexpr int kModifierBits = 4 | 8 | 16;
constexpr int kLeftButton = 0;
constexpr int kWheelUp = 64;
constexpr int kWheelDown = 65;

}  // namespace

bool mouseWanted() {
  const char* value = std::getenv("NYTAX89_MOUSE");
  return value == nullptr || std::strcmp(value, "0") != 0;
}

bool startMouse(int output) {
  if (mousemask(BUTTON1_PRESSED | BUTTON4_PRESSED | BUTTON5_PRESSED, nullptr) == 0) return false;
  // A press is reported at once instead of being held back to be told from a click.
  mouseinterval(0);
  resumeMouse(output);
  return true;
}

// Written at once, not through curses (whose putp() writes to standard output, whatever
// terminal the screen is on); the order beside curses's own switch does not matter.
void resumeMouse(int output) {
  ssize_t ignored = write(output, kSgrOn, std::strlen(kSgrOn));
  (void)ignored;
}

std::optional<MouseReport> takeCursesMouseEvent() {
  MEVENT event{};
  if (getmouse(&event) != OK) return std::nullopt;
  MouseReport report{MouseAction::PRESS, event.y, event.x};
  if ((event.bstate & BUTTON1_PRESSED) != 0) return report;
  report.action = MouseAction::WHEEL_UP;
  if ((event.bstate & BUTTON4_PRESSED) != 0) return report;
  report.action = MouseAction::WHEEL_DOWN;
  if ((event.bstate & BUTTON5_PRESSED) != 0) return report;
  return std::nullopt;
}

std::optional<MouseReport> parseSgrMouse(std::string_view parameters, char final) {
  std::array<int, 3> values{};
  const char* at = parameters.data();
  const char* end = parameters.data() + parameters.size();
  for (size_t i = 0; i < values.size(); ++i) {
    auto [next, error] = std::from_chars(at, end, values[i]);
    if (error != std::errc() ||
        (i + 1 < values.size() ? next == end || *next != ';' : next != end)) {
      return std::nullopt;
    }
    at = next + 1;
  }
  const auto [button, x, y] = values;
  if (final != 'M' || x < 1 || y < 1) return std::nullopt;
  switch (button & ~kModifierBits) {
    case kLeftButton:
      return MouseReport{MouseAction::PRESS, y - 1, x - 1};
    case kWheelUp:
      return MouseReport{MouseAction::WHEEL_UP, y - 1, x - 1};
    case kWheelDown:
      return MouseReport{MouseAction::WHEEL_DOWN, y - 1, x - 1};
    default:
      return std::nullopt;
  }
}

}  // namespace nytax::platform
