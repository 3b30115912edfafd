#pragma once
// The console: what the program sees of the terminal and the keyboard, and the clock.
// Two backends implement it: the terminal (ncursesw) and the headless one of the tests.
#include <cstdint>
#include <optional>

#include "platform/video.h"

namespace nytax::platform {

// Local date and time as DOS reports them.
struct DateTime {
  int year = 1989;  // four digits
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;
  int hundredths = 0;
};

// Bits of the BIOS keyboard shift-state word that the program reads.
constexpr uint16_t SHIFT_NUM_LOCK = 0x20;
constexpr uint16_t SHIFT_CAPS_LOCK = 0x40;

// A character 128..255 of code page 437 typed on the keyboard arrives as TYPED_CHARACTER +
// its byte. DOS delivered it as the byte alone, which is also the code of an extended key
// (ë is Shift-Tab's 137, É Alt-W's 144): typing a name must never move the cursor.
constexpr int TYPED_CHARACTER = 0x1000;
constexpr int typedCharacter(uint8_t byte) { return TYPED_CHARACTER + byte; }

class Console {
 public:
  virtual ~Console() = default;

  // Shows the video buffer: only the cells that changed since the last call are sent.
  // Called when the program waits for a key and when a long operation shows progress.
  virtual void present(const Video& video) = 0;

  // Waits at most `timeoutMs` milliseconds for a key and returns its DOS key code (an
  // ordinary key is its character code, an extended key 122 + its scan code, a character
  // past ASCII typedCharacter()); nothing when the time ran out. The wait uses no CPU.
  virtual std::optional<int> waitForKey(int timeoutMs) = 0;

  // True when a key is waiting (DOS console input status), without taking it.
  virtual bool keyWaiting() = 0;

  // Waits at most `timeoutMs` milliseconds until a key is waiting and tells whether one
  // is, without taking it: the key stays for the next read. A backend that can block on
  // its input overrides this; here it only looks.
  virtual bool waitUntilKeyWaiting(int timeoutMs) {
    (void)timeoutMs;
    return keyWaiting();
  }

  // Lets about `milliseconds` pass while an error message holds the program; keys typed
  // meanwhile stay for the next read. False when this console does not hold at all
  // (nobody watches its screen), which ends the hold at once.
  virtual bool pauseFor(int milliseconds) {
    (void)milliseconds;
    return false;
  }

  virtual void bell() = 0;

  // The row of the video buffer (0-based) that every screen of the program leaves to its
  // frame: a terminal one row shorter than the buffer shows the others and leaves this one
  // out. Until it is told, a terminal needs every row.
  virtual void leaveOutWhenShort(int row) { (void)row; }

  virtual DateTime now() = 0;

  // Lock-key state as far as the terminal can report it (the Linux console can); nothing
  // when it cannot, in which case the program's own shift-state word stands.
  virtual std::optional<uint16_t> hostLockState() { return std::nullopt; }
};

}  // namespace nytax::platform
