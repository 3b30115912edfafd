/*
 * Runs the console on a curses screen: video goes out through the painter, and keys come in
 * through the keyboard reader. The reader calls back into this object when the terminal is
 * resized, Ctrl-Z is typed or a mouse row needs translating, and those calls go on to the painter.
 * The painter must therefore exist before the first key is read.
 */
#include "platform/terminal_console.h"

#define NCURSES_WIDECHAR 1
#include <curses.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>
#include <string>

#include "platform/host_clock.h"
#include "platform/linux_console_locks.h"
#include "platform/terminal_locale.h"
#include "platform/terminal_mouse.h"
#include "platform/terminal_restore.h"

namespace nytax::platform {

namespace {

// curses waits this long after Esc for the rest of an escape sequence; its default of a
// second would make Esc feel dead.
constexpr int kEscapeDelayMs = 25;

bool noColourRequested() {
  const char* value = std::getenv("NO_COLOR");
  // An empty NO_COLOR counts as unset.
  return value != nullptr && value[0] != '\0';
}

TerminalColours startColours() {
  TerminalColours terminal;
  terminal.noColour = noColourRequested();
  // COLORS and COLOR_PAIRS are set by start_color(), so they are read only after it succeeds.
  if (terminal.noColour || !has_colors() || start_color() != OK) return terminal;
  terminal.colours = COLORS;
  terminal.pairs = COLOR_PAIRS;
  return terminal;
}

screen* openScreen() {
  // newterm reports failure by returning null, where initscr would end the program.
  screen* opened = newterm(nullptr, stdout, stdin);
  if (opened == nullptr) {
    const char* term = std::getenv("TERM");
    throw std::runtime_error(std::string("cannot use the terminal (TERM=") +
                             (term != nullptr ? term : "") + ")");
  }
  return opened;
}

}  // namespace

TerminalConsole::TerminalConsole() : keyboard_(*this, STDIN_FILENO) {
  // The locale comes before newterm, because curses takes its character encoding from it.
  localeSwitched_ = ensureUtf8Locale();
  rememberTerminalModes();
  set_escdelay(kEscapeDelayMs);
  screen_ = openScreen();
  set_term(screen_);
  // Ctrl-C and Ctrl-Z now arrive as characters instead of raising signals; the keyboard reader
  // acts on them.
  raw();
  noecho();
  // Keeps Return as 13 instead of turning it into a newline, 10.
  nonl();
  keypad(stdscr, TRUE);
  intrflush(stdscr, FALSE);
  set_escdelay(kEscapeDelayMs);
  TerminalColours terminal = startColours();
  painter_ = std::make_unique<TerminalPainter>(colourDepthFor(terminal), terminal.pairs);
  // Key definitions belong to the current screen, so this follows set_term.
  defineMissingKeySequences();
  installTerminalRestore();
  mouseOn_ = mouseWanted() && startMouse(STDOUT_FILENO);
  if (mouseOn_) sendWhenLeaving(MOUSE_OFF);
  keyboard_.takeMouseReports(mouseOn_);
  consoleReportsLocks_ = readConsoleLockState(STDIN_FILENO).has_value();
}

TerminalConsole::~TerminalConsole() {
  // Comes first, while the curses screen still exists; delscreen then frees it.
  restoreTerminal();
  delscreen(screen_);
}

void TerminalConsole::present(const Video& video) { painter_->present(video); }

std::optional<int> TerminalConsole::waitForKey(int timeoutMs) { return keyboard_.read(timeoutMs); }

// A key found here goes back to the front of the queue for the next read.
bool TerminalConsole::keyWaiting() { return keyboard_.waitUntilWaiting(0); }

bool TerminalConsole::waitUntilKeyWaiting(int timeoutMs) {
  return keyboard_.waitUntilWaiting(timeoutMs);
}

bool TerminalConsole::pauseFor(int milliseconds) {
  keyboard_.holdFor(milliseconds);
  return true;
}

void TerminalConsole::bell() { beep(); }

void TerminalConsole::leaveOutWhenShort(int row) { painter_->leaveOutWhenShort(row); }

DateTime TerminalConsole::now() { return localDateTime(); }

void TerminalConsole::resized() { painter_->repaint(); }

bool TerminalConsole::shown() const { return painter_->terminalFits(); }

void TerminalConsole::suspend() {
  suspendToShell();
  // Mouse reporting is resumed only if it was started, and the full repaint covers what the shell
  // left on the screen.
  if (mouseOn_) resumeMouse(STDOUT_FILENO);
  painter_->repaint();
}

std::optional<int> TerminalConsole::bufferRowAt(int terminalRow) const {
  return painter_->bufferRowAt(terminalRow);
}

std::optional<uint16_t> TerminalConsole::hostLockState() {
  if (!consoleReportsLocks_) return std::nullopt;
  return readConsoleLockState(STDIN_FILENO);
}

}  // namespace nytax::platform
