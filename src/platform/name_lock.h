#pragma once
// Advisory locks that make the saves of one file take turns, between the processes of
// every user of the folder. The lock is held on the file itself: a save puts a new file
// under the name, so a waiter that gets the lock of a file no longer under the name tries
// again on the file that is. A name that holds no file yet (the first save of a return),
// or a file the host will not lock, is locked through a hidden lock file beside it instead,
// which its holder removes when it lets go; the lock is then checked to be the name's
// still: a file that came under the name meanwhile is locked itself.
#include <filesystem>

namespace nytax::platform {

class NameLock {
 public:
  NameLock() = default;
  ~NameLock() { release(); }
  NameLock(const NameLock&) = delete;
  NameLock& operator=(const NameLock&) = delete;

  // Locks the name of `file`, waiting up to `waitMilliseconds` while another holds it.
  // False with errno set (EWOULDBLOCK when it stayed held) when it cannot.
  bool acquire(const std::filesystem::path& file, int waitMilliseconds);
  void release();
  bool held() const { return descriptor_ >= 0; }

  // The lock file of `file`.
  static std::filesystem::path lockFileOf(const std::filesystem::path& file);

 private:
  // One try: Busy while another holds the lock, Again when the name changed under the lock
  // just taken, Refused (errno set) when the host will not lock.
  enum class Try { Held, Busy, Again, Refused };
  Try tryFile(const std::filesystem::path& file);
  // The lock file's lock; `fileRefused`: the name holds a file that cannot be locked itself.
  Try tryLockFile(const std::filesystem::path& file, bool fileRefused);

  int descriptor_ = -1;
  std::filesystem::path lockFile_;  // the lock file to remove at release; empty for none
};

}  // namespace nytax::platform
