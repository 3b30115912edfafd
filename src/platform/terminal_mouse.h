#pragma once
// The mouse on a curses terminal. ncurses turns the reports on and off in the form its
// terminal description names and decodes those; the SGR form is asked for beside it where
// the description does not name it (tmux, screen), because it has no limit of 223 columns
// and tells a release from a press, and its reports are read here.
#include <optional>
#include <string_view>

#include "platform/mouse_report.h"

namespace nytax::platform {

// Whether the user wants the mouse: NYTAX89_MOUSE=0 turns it off, so that the terminal's
// own selection works without Shift.
bool mouseWanted();

// Turns the reports of the left button and the wheel on; false when the terminal has no
// mouse. `output` is the terminal curses writes to.
bool startMouse(int output);

// ncurses turns its own reports back on when the screen resumes after a suspension; the
// SGR form is asked for again.
void resumeMouse(int output);

// Turns every report off (both forms); sent when the program leaves the terminal.
constexpr const char* MOUSE_OFF = "\033[?1006;1000l";

// The event ncurses decoded (after KEY_MOUSE), in terminal cells; nothing for the events
// the program takes no notice of (releases, other buttons).
std::optional<MouseReport> takeCursesMouseEvent();

// An SGR report, ESC [ < then `parameters` ("0;12;5") and `final` ('M' a press, 'm' a
// release), in terminal cells (the report counts from 1); nothing for the events the
// program takes no notice of.
std::optional<MouseReport> parseSgrMouse(std::string_view parameters, char final);

}  // namespace nytax::platform
