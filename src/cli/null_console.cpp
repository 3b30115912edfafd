/*
 * Ends a wait for a key with NoKeyboard, whatever the timeout, and takes the time from the host's
 * local clock.
 */
#include "cli/null_console.h"

#include "platform/host_clock.h"

namespace nytax::cli {

std::optional<int> NullConsole::waitForKey(int) { throw NoKeyboard(); }

platform::DateTime NullConsole::now() { return platform::localDateTime(); }

}  // namespace nytax::cli
