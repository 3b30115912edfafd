// Exchanging two files under their names. Where the file system swaps two names in one step
// (renameat2 with RENAME_EXCHANGE) that is all; elsewhere (FAT sticks, older kernels) the
// second file is copied to a temporary name first, so that the second name always names a
// whole file: the first file is then renamed over it, and the copy takes the first name.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "platform/dos_files.h"

namespace nytax::platform {
namespace {

void flushFolder(const std::filesystem::path& folder) {
  const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) return;
  ::fsync(descriptor);
  ::close(descriptor);
}

bool flushFile(const std::filesystem::path& file) {
  const int descriptor = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) return false;
  const bool flushed = ::fsync(descriptor) == 0;
  ::close(descriptor);
  return flushed;
}

int exchangeThroughCopy(const std::filesystem::path& first, const std::filesystem::path& second) {
  std::filesystem::path temporary = second;
  temporary += ".~EX";
  std::error_code failure;
  std::filesystem::copy_file(second, temporary, std::filesystem::copy_options::overwrite_existing,
                             failure);
  if (failure || !flushFile(temporary)) {
    std::filesystem::remove(temporary, failure);
    return DOS_ACCESS_DENIED;
  }
  if (std::rename(first.c_str(), second.c_str()) != 0) {
    std::filesystem::remove(temporary, failure);
    return DOS_ACCESS_DENIED;
  }
  if (std::rename(temporary.c_str(), first.c_str()) != 0) return DOS_ACCESS_DENIED;
  return DOS_OK;
}

}  // namespace

int DosFiles::exchange(std::string_view first, std::string_view second) {
  std::filesystem::path firstHost;
  std::filesystem::path secondHost;
  int error = hostPath(first, firstHost);
  if (error == DOS_OK) error = hostPath(second, secondHost);
  if (error == DOS_DRIVE_NOT_READY) criticalErrorCode = 2;
  if (error != DOS_OK) return error;
  if (!std::filesystem::is_regular_file(firstHost) ||
      !std::filesystem::is_regular_file(secondHost)) {
    return DOS_FILE_NOT_FOUND;
  }
  if (firstHost.parent_path() != secondHost.parent_path()) return DOS_NOT_SAME_DEVICE;
  const bool swapped = !exchangeByCopy && ::renameat2(AT_FDCWD, firstHost.c_str(), AT_FDCWD,
                                                      secondHost.c_str(), RENAME_EXCHANGE) == 0;
  if (!swapped) {
    if (!exchangeByCopy && errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP) {
      return DOS_ACCESS_DENIED;
    }
    if (int copied = exchangeThroughCopy(firstHost, secondHost); copied != DOS_OK) return copied;
  }
  flushFolder(firstHost.parent_path());
  return DOS_OK;
}

}  // namespace nytax::platform
