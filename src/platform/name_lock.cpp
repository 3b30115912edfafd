/*
 * Makes savers of one file take turns through flock on a lock file beside it. Acquiring opens or
 * creates that file, tries the lock without blocking, and then checks that the name still leads to
 * the locked file, starting over if not. Releasing must remove the name while the lock is still
 * held: closing first would let another process lock the file and then lose its name.
 */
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

// The lock is ours only while the name still leads to the file we locked: its holder
// removes it before letting go.
bool stillNamed(int descriptor, const std::filesystem::path& lockFile) {
  struct stat held;
  struct stat named;
  return ::fstat(descriptor, &held) == 0 && ::stat(lockFile.c_str(), &named) == 0 &&
         held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

}  // namespace

std::filesystem::path NameLock::lockFileOf(const std::filesystem::path& file) {
  return file.parent_path() / ("." + file.filename().string() + ".lock");
}

bool NameLock::acquire(const std::filesystem::path& file, int waitMilliseconds) {
  // An object holds one lock at a time, so an earlier one is given up even if this attempt fails.
  release();
  const std::filesystem::path lockFile = lockFileOf(file);
  const auto deadline =
      std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMilliseconds);
  for (;;) {
    int descriptor = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (descriptor < 0) return false;
    if (::flock(descriptor, LOCK_EX | LOCK_NB) == 0) {
      if (stillNamed(descriptor, lockFile)) {
        descriptor_ = descriptor;
        lockFile_ = lockFile;
        return true;
      }
      ::close(descriptor);
      continue;
    }
    // Saved because close may change errno.
    const int error = errno;
    ::close(descriptor);
    // Checked after an attempt, so a wait of 0 still tries once.
    if (error != EWOULDBLOCK || std::chrono::steady_clock::now() >= deadline) {
      errno = error;
      return false;
    }
    std::this_thread::sleep_for(RETRY_INTERVAL);
  }
}

void NameLock::release() {
  if (descriptor_ < 0) return;
  ::unlink(lockFile_.c_str());
  ::close(descriptor_);
  descriptor_ = -1;
  lockFile_.clear();
}

}  // namespace nytax::platform
