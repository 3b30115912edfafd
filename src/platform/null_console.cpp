/*
 * Throws on a wait for a key and takes the time from the host.
 */
#include "platform/null_console.h"

#include "platform/host_clock.h"

namespace nytax::platform {

std::optional<int> NullConsole::waitForKey(int) { throw NoKeyboard(); }

DateTime NullConsole::now() { return localDateTime(); }

}  // namespace nytax::platform
