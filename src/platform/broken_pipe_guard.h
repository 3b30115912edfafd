#pragma once
// While one of these lives, writing to a pipe or FIFO that nobody reads any more fails
// with EPIPE instead of raising SIGPIPE, whose default action would end the program in
// the middle of a print run. The previous disposition comes back afterwards.
#include <signal.h>

namespace nytax::platform {

class BrokenPipeGuard {
 public:
  BrokenPipeGuard();
  ~BrokenPipeGuard();
  BrokenPipeGuard(const BrokenPipeGuard&) = delete;
  BrokenPipeGuard& operator=(const BrokenPipeGuard&) = delete;

 private:
  struct sigaction previous_ {};
};

}  // namespace nytax::platform
