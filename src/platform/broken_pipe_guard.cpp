/*
 * Ignores SIGPIPE from construction on and restores the saved disposition in the destructor, so
 * nested guards must end in reverse order.
 */
#include "platform/broken_pipe_guard.h"

namespace nytax::platform {

BrokenPipeGuard::BrokenPipeGuard() {
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  ::sigaction(SIGPIPE, &ignore, &previous_);
}

BrokenPipeGuard::~BrokenPipeGuard() { ::sigaction(SIGPIPE, &previous_, nullptr); }

}  // namespace nytax::platform
