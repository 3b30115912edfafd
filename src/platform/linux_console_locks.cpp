/*
 * Asks the console for its lock flags and rearranges them into BIOS shift-state bits, whose order
 * differs.
 */
#include "platform/linux_console_locks.h"

#include <linux/kd.h>
#include <sys/ioctl.h>

#include "platform/console.h"

namespace nytax::platform {

namespace {
constexpr uint16_t SHIFT_SCROLL_LOCK = 0x10;
}  // namespace

uint16_t shiftStateFromConsoleFlags(unsigned flags) {
  uint16_t state = 0;
  if (flags & K_SCROLLLOCK) state |= SHIFT_SCROLL_LOCK;
  if (flags & K_NUMLOCK) state |= SHIFT_NUM_LOCK;
  if (flags & K_CAPSLOCK) state |= SHIFT_CAPS_LOCK;
  return state;
}

std::optional<uint16_t> readConsoleLockState(int fd) {
  char flags = 0;
  if (ioctl(fd, KDGKBLED, &flags) != 0) return std::nullopt;
  // The cast prevents sign extension; the mask drops the default flags that the console reports in
  // higher bits.
  return shiftStateFromConsoleFlags(static_cast<unsigned char>(flags) & 0x07);
}

}  // namespace nytax::platform
