#pragma once
// Reads keys from the curses screen as DOS key codes. Keys that were looked at but not yet
// taken wait in a queue of their own, so "is a key waiting" never loses one.
#include <unistd.h>

#include <deque>
#include <optional>

#include "platform/mouse_report.h"

namespace nytax::platform {

// What the keyboard needs of the screen it reads keys for.
class KeyboardScreen {
 public:
  virtual ~KeyboardScreen() = default;
  // The terminal reported a new size.
  virtual void resized() = 0;
  // The screen can be seen (the terminal is large enough to show it).
  virtual bool shown() const = 0;
  // Ctrl-Z: the terminal goes back to the shell until the program is continued.
  virtual void suspend() = 0;
  // The row of the video buffer that terminal row `terminalRow` shows; nothing below it.
  virtual std::optional<int> bufferRowAt(int terminalRow) const = 0;
};

// Teaches curses the escape sequences of common terminals that the terminal description
// lacks; each then arrives as a key code of this range, offset by its DOS key code.
constexpr int DEFINED_KEY_BASE = 0x4000;
void defineMissingKeySequences();

class TerminalKeyboard {
 public:
  // The screen hears of every new size of the terminal while keys are read, and of Ctrl-Z,
  // which is no key. While it is not shown (the terminal is too small), keys typed are
  // dropped with the bell, so that nothing is typed into a screen the user cannot see; Ctrl-C
  // and Esc then ask the program to end as on a hang-up. When the input (curses reads
  // `inputDescriptor`) ends, the program is asked to end as on a hang-up. The mouse reports
  // (mouse_report.h) come among the keys, on the cells of the video buffer.
  TerminalKeyboard(KeyboardScreen& screen, int inputDescriptor = STDIN_FILENO)
      : screen_(screen), inputDescriptor_(inputDescriptor) {}

  // Whether mouse reports are taken; while not, any that come are dropped.
  void takeMouseReports(bool take) { mouseReportsTaken_ = take; }

  // The next key within `timeoutMs` (negative: no limit); nothing when the time ran out.
  std::optional<int> read(int timeoutMs);

  // Waits up to `timeoutMs` for a key and tells whether one is waiting, without taking it.
  bool waitUntilWaiting(int timeoutMs);

  // Lets `milliseconds` pass. Keys typed meanwhile wait for the next read; a new size of the
  // terminal is painted at once.
  void holdFor(int milliseconds);

 private:
  std::optional<int> readEvent(int timeoutMs);
  std::optional<int> keyForCode(int code);
  std::optional<int> afterEscape();
  std::optional<int> afterControlSequence();
  std::optional<int> onTheScreen(std::optional<MouseReport> terminalReport) const;
  void refuseKey();
  bool endsUnseen(int key);

  KeyboardScreen& screen_;
  int inputDescriptor_;
  bool mouseReportsTaken_ = true;
  std::deque<int> pending_;
};

}  // namespace nytax::platform
