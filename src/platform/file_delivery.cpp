#include "platform/file_delivery.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "platform/broken_pipe_guard.h"
#include "platform/spool_copy.h"

namespace nytax::platform {
namespace {

PortResult failure(const std::filesystem::path& host, const char* step) {
  return PortResult::notReady(host.string() + ": " + step + ": " + std::strerror(errno));
}

// Only a regular file can be synced; a device has taken the bytes once written.
PortResult syncIfFile(int descriptor, const std::filesystem::path& host) {
  struct stat info;
  if (::fstat(descriptor, &info) != 0) return failure(host, "cannot check");
  if (S_ISREG(info.st_mode) && ::fsync(descriptor) != 0) return failure(host, "cannot sync");
  return PortResult::success();
}

}  // namespace

PortResult deliverToFile(const PrintSpool& spool, const std::filesystem::path& host,
                         std::chrono::milliseconds stallLimit) {
  // Non-blocking, so that neither the open of a FIFO without a reader nor a write to a
  // stalled device can hold the program.
  const int descriptor =
      ::open(host.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
  if (descriptor < 0) return failure(host, "cannot open");
  PortResult result;
  {
    BrokenPipeGuard guard;
    result = copySpool(spool, descriptor, stallLimit, host.string());
  }
  if (result.ready) result = syncIfFile(descriptor, host);
  if (::close(descriptor) != 0 && result.ready) result = failure(host, "cannot close");
  return result;
}

}  // namespace nytax::platform
