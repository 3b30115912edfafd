#pragma once
// Reads keys from the curses screen as DOS key codes. Keys that were looked at but not yet
// taken wait in a queue of their own, so "is a key waiting" never loses one.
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
  // `onResize` runs whenever the terminal reports a new size while keys are read.
  explicit TerminalKeyboard(std::function<void()> onResize) : onResize_(std::move(onResize)) {}

  // The next key within `timeoutMs` (negative: no limit); nothing when the time ran out.
  std::optional<int> read(int timeoutMs);

  // Waits up to `timeoutMs` for a key and tells whether one is waiting, without taking it.
  bool waitUntilWaiting(int timeoutMs);

 private:
  std::optional<int> readEvent(int timeoutMs);
  std::optional<int> keyForCode(int code);
  std::optional<int> afterEscape();
  void skipUnknownSequence(int introducer);

  std::function<void()> onResize_;
  std::deque<int> pending_;
};

}  // namespace nytax::platform
