#include "platform/input_end.h"

#include <poll.h>
#include <sys/ioctl.h>

#include <cerrno>

namespace nytax::platform {

// A hang-up or a closed descriptor says so itself. Input that is "ready" with no byte to
// read is at its end (a file such as /dev/null, which cannot even say how much waits, is
// always at its end); a live terminal is ready only with bytes waiting.
bool inputHasEnded(int descriptor) {
  pollfd input{descriptor, POLLIN, 0};
  const int ready = ::poll(&input, 1, 0);
  // A signal (a resize) interrupting the poll says nothing about the input.
  if (ready < 0) return errno != EINTR;
  if (ready == 0) return false;
  if ((input.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0) return true;
  if ((input.revents & POLLIN) == 0) return false;
  int waiting = 0;
  return ::ioctl(descriptor, FIONREAD, &waiting) != 0 || waiting == 0;
}

}  // namespace nytax::platform
