#pragma once
// The lock keys as the Linux console reports them (KDGKBLED). Terminal emulators and
// remote sessions cannot report them at all.
#include <cstdint>
#include <optional>

namespace nytax::platform {

// The Linux console's keyboard flags (bit 0 Scroll Lock, 1 Num Lock, 2 Caps Lock) as the
// bits of the BIOS shift-state word.
uint16_t shiftStateFromConsoleFlags(unsigned flags);

// The lock state of the console on `fd`; nothing when `fd` is not a Linux console.
std::optional<uint16_t> readConsoleLockState(int fd);

}  // namespace nytax::platform
