#pragma once
// The console of the tests: a scripted queue of keys, a fake clock that advances by
// itself, and a record of the bells. Reading past the end of the key queue throws
// KeyQueueExhausted at once, so a test never hangs waiting for a key.
#include <deque>
#include <stdexcept>
#include <string_view>

#include "platform/console.h"

namespace nytax::platform {

class KeyQueueExhausted : public std::runtime_error {
 public:
  KeyQueueExhausted() : std::runtime_error("the test's key queue is empty") {}
};

class HeadlessConsole : public Console {
 public:
  void present(const Video&) override { ++presents; }
  std::optional<int> waitForKey(int timeoutMs) override;
  bool keyWaiting() override { return !keys_.empty(); }
  // The fake clock moves on instead: a held message costs no real time.
  bool pauseFor(int milliseconds) override;
  void bell() override { ++bells; }
  DateTime now() override;

  void pushKey(int keyCode) { keys_.push_back(keyCode); }
  void pushText(std::string_view text);
  size_t keysLeft() const { return keys_.size(); }

  // The fake clock: every reading advances it by `tickMs`.
  void setTime(const DateTime& time);
  void advance(int milliseconds);
  int tickMs = 100;

  int bells = 0;
  int presents = 0;

 private:
  std::deque<int> keys_;
  long long millis_ = 0;  // since 1989-04-14 10:00:00
};

}  // namespace nytax::platform
