#pragma once
// Advisory locks that make the saves of one file take turns, between the processes of
// every user of the folder. The lock is held on a hidden lock file beside the file saved,
// which its holder removes when it lets go; a waiter that finds it locked a file already
// removed tries again on the new one.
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
  int descriptor_ = -1;
  std::filesystem::path lockFile_;
};

}  // namespace nytax::platform
