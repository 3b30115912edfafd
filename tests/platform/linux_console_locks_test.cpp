/*
 * Checks how lock key flags of a Linux console turn into shift state bits, one by one and
 * combined, and what is reported for other descriptors.
 */
#include "platform/linux_console_locks.h"

#include <gtest/gtest.h>
#include <linux/kd.h>
#include <unistd.h>

#include "platform/console.h"

namespace nytax::platform {
namespace {

TEST(LinuxConsoleLocks, ConsoleFlagsBecomeShiftStateBits) {
  const std::pair<unsigned, uint16_t> cases[] = {
      {0, 0},
      {K_NUMLOCK, SHIFT_NUM_LOCK},
      {K_CAPSLOCK, SHIFT_CAPS_LOCK},
      {K_SCROLLLOCK, 0x10},
      {K_NUMLOCK | K_CAPSLOCK | K_SCROLLLOCK, SHIFT_NUM_LOCK | SHIFT_CAPS_LOCK | 0x10},
  };
  for (auto [flags, state] : cases) EXPECT_EQ(shiftStateFromConsoleFlags(flags), state) << flags;
}

TEST(LinuxConsoleLocks, OtherTerminalsReportNothing) {
  // A pipe is an open descriptor but no terminal, so the query itself has to fail.
  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  EXPECT_EQ(readConsoleLockState(ends[0]), std::nullopt);
  close(ends[0]);
  close(ends[1]);
}

}  // namespace
}  // namespace nytax::platform
