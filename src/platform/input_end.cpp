#include "platform/input_end.h"

#include <poll.h>
#include <sys/ioctl.h>

namespace nytax::platform {

// A hang-up or a closed descriptor says so itself. Input that is "ready" with no byte to
// read is at its end; a live terminal is ready only with bytes waiting.
bool inputHasEnded(int descriptor) {
  pollfd input{descriptor, POLLIN, 0};
  if (::poll(&input, 1, 0) != 1) return false;
  if ((input.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0) return true;
  int waiting = 0;
  return (input.revents & POLLIN) != 0 && ::ioctl(descriptor, FIONREAD, &waiting) == 0 &&
         waiting == 0;
}

}  // namespace nytax::platform
