#include "platform/standard_descriptors.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace nytax::platform {
namespace {

bool isClosed(int descriptor) { return ::fcntl(descriptor, F_GETFD) == -1 && errno == EBADF; }

// Left open across exec, as the standard descriptors are: a command that receives printer
// bytes finds its own standard descriptors there too.
void holdOnNull(int descriptor) {
  const int null = ::open("/dev/null", descriptor == STDIN_FILENO ? O_RDONLY : O_WRONLY);
  if (null < 0 || null == descriptor) return;
  ::dup2(null, descriptor);
  ::close(null);
}

bool heldIfClosed(int descriptor) {
  if (!isClosed(descriptor)) return false;
  holdOnNull(descriptor);
  return true;
}

}  // namespace

StandardDescriptors holdStandardDescriptors() {
  StandardDescriptors found;
  // In order, so that /dev/null opened for a closed one lands on it and no later one.
  found.inputClosed = heldIfClosed(STDIN_FILENO);
  found.outputClosed = heldIfClosed(STDOUT_FILENO);
  found.errorClosed = heldIfClosed(STDERR_FILENO);
  return found;
}

}  // namespace nytax::platform
