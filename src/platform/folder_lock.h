#pragma once
// One interactive program per folder: two in one folder would share its work file and its
// options file. The lock is an advisory lock on the folder itself, so taking it creates
// and changes no file; it lasts while its holder runs and goes with it however it ends.
#include <filesystem>

namespace nytax::platform {

class FolderLock {
 public:
  FolderLock() = default;
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  // Takes the lock of `folder` without waiting: false when another holds it. A folder
  // that cannot be opened or locked at all is not held against the program: true.
  bool acquire(const std::filesystem::path& folder);

 private:
  int descriptor_ = -1;
};

}  // namespace nytax::platform
