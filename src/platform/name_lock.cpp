#include "platform/name_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <thread>

namespace nytax::platform {
namespace {

constexpr auto RETRY_INTERVAL = std::chrono::milliseconds(5);

// The lock is ours only while the name still leads to the file we locked: a save puts a new
// file under it, and the holder of a lock file removes it before letting go.
bool stillNamed(int descriptor, const std::filesystem::path& name) {
  struct stat held;
  struct stat named;
  return ::fstat(descriptor, &held) == 0 && ::stat(name.c_str(), &named) == 0 &&
         held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

bool isRegular(int descriptor) {
  struct stat info;
  return ::fstat(descriptor, &info) == 0 && S_ISREG(info.st_mode);
}

}  // namespace

std::filesystem::path NameLock::lockFileOf(const std::filesystem::path& file) {
  return file.parent_path() / ("." + file.filename().string() + ".lock");
}

NameLock::Try NameLock::tryFile(const std::filesystem::path& file) {
  // Not blocking on a pipe put under the name, and not following a link put there.
  const int descriptor = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
  if (descriptor < 0) return tryLockFile(file, errno != ENOENT);
  if (!isRegular(descriptor)) {
    ::close(descriptor);
    return tryLockFile(file, true);
  }
  if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
    const bool busy = errno == EWOULDBLOCK;
    ::close(descriptor);
    return busy ? Try::Busy : tryLockFile(file, true);
  }
  if (!stillNamed(descriptor, file)) {
    ::close(descriptor);
    return Try::Again;
  }
  descriptor_ = descriptor;
  return Try::Held;
}

NameLock::Try NameLock::tryLockFile(const std::filesystem::path& file, bool fileRefused) {
  const std::filesystem::path lockFile = lockFileOf(file);
  const int descriptor = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (descriptor < 0) return Try::Refused;
  if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
    const int error = errno;
    ::close(descriptor);
    errno = error;
    return error == EWOULDBLOCK ? Try::Busy : Try::Refused;
  }
  if (!stillNamed(descriptor, lockFile)) {
    ::close(descriptor);
    return Try::Again;
  }
  // A save that held this lock file may have put the first file under the name meanwhile:
  // that file's own lock is the one to take.
  if (!fileRefused && ::access(file.c_str(), F_OK) == 0) {
    ::unlink(lockFile.c_str());
    ::close(descriptor);
    return Try::Again;
  }
  descriptor_ = descriptor;
  lockFile_ = lockFile;
  return Try::Held;
}

bool NameLock::acquire(const std::filesystem::path& file, int waitMilliseconds) {
  release();
  const auto deadline =
      std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMilliseconds);
  for (;;) {
    const Try result = tryFile(file);
    if (result == Try::Held) return true;
    if (result == Try::Refused) return false;
    if (std::chrono::steady_clock::now() >= deadline) {
      errno = EWOULDBLOCK;
      return false;
    }
    if (result == Try::Busy) std::this_thread::sleep_for(RETRY_INTERVAL);
  }
}

void NameLock::release() {
  if (descriptor_ < 0) return;
  if (!lockFile_.empty()) ::unlink(lockFile_.c_str());
  ::close(descriptor_);
  descriptor_ = -1;
  lockFile_.clear();
}

}  // namespace nytax::platform
