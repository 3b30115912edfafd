#pragma once
// Reads keys from the curses screen as DOS key codes. Keys that were looked at but not yet
// taken wait in a queue of their own, so "is a key waiting" never loses one.
#include <unistd.h>

#include <deque>
#include <functional>
#include <optional>

namespace nytax::platform {

// Teaches curses the escape sequences of common terminals that the terminal description
// lacks; each then arrives as a key code of this range, offset by its DOS key code.
constexpr int DEFINED_KEY_BASE = 0x4000;
void defineMissingKeySequences();

class TerminalKeyboard {
 public:
  // `onResize` runs whenever the terminal reports a new size while keys are read. While
  // `screenShown` says no (the terminal is too small to show the screen), keys typed are
  // dropped with the bell, so that nothing is typed into a screen the user cannot see; Ctrl-C
  // and Esc then ask the program to end as on a hang-up. When the input (curses reads
  // `inputDescriptor`) ends, the program is asked to end as on a hang-up.
  TerminalKeyboard(std::function<void()> onResize, std::function<bool()> screenShown,
                   int inputDescriptor = STDIN_FILENO)
      : onResize_(std::move(onResize)),
        screenShown_(std::move(screenShown)),
        inputDescriptor_(inputDescriptor) {}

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
  void skipUnknownSequence(int introducer);
  void refuseKey();
  bool endsUnseen(int key);

  std::function<void()> onResize_;
  std::function<bool()> screenShown_;
  int inputDescriptor_;
  std::deque<int> pending_;
};

}  // namespace nytax::platform
