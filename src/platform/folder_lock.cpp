#include "platform/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace nytax::platform {

FolderLock::~FolderLock() {
  if (descriptor_ >= 0) ::close(descriptor_);
}

bool FolderLock::acquire(const std::filesystem::path& folder) {
  if (descriptor_ >= 0) return true;
  // Close-on-exec: a printer command the program starts must not keep the folder locked.
  int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) return true;
  if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
    const bool held = errno == EWOULDBLOCK;
    ::close(descriptor);
    return !held;
  }
  descriptor_ = descriptor;
  return true;
}

}  // namespace nytax::platform
