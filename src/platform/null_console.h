#pragma once
// The console of a run without a terminal (a command of the command line, the sample
// writer). Nothing is shown, no key ever arrives, and the clock is the host's, so a saved
// return carries the real date and time.
#include <stdexcept>

#include "platform/console.h"

namespace nytax::platform {

// Raised when the program would wait for a key: a run without a terminal has nobody to
// answer.
class NoKeyboard : public std::runtime_error {
 public:
  NoKeyboard() : std::runtime_error("a command-line run cannot wait for a key") {}
};

class NullConsole : public Console {
 public:
  void present(const Video&) override {}
  std::optional<int> waitForKey(int timeoutMs) override;
  // No key is ever waiting. The console's own pause does not hold, so a message held for
  // the reader ends at once: nobody watches the screen, and a script must not sleep two
  // seconds for every message the program shows.
  bool keyWaiting() override { return false; }
  void bell() override {}
  DateTime now() override;
};

}  // namespace nytax::platform
