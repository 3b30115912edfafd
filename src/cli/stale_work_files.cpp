#include "cli/stale_work_files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <chrono>

namespace nytax::cli {
namespace {

// Long enough for any run to lock the file it has just made.
constexpr auto UNTOUCHED_FOR = std::chrono::seconds(5);

bool isWorkFileName(const std::string& name, const std::string& extension) {
  if (name.size() != 8 + extension.size() || name[0] != 'W') return false;
  if (name.compare(8, std::string::npos, extension) != 0) return false;
  for (size_t i = 1; i < 8; ++i) {
    if (!std::isxdigit(static_cast<unsigned char>(name[i]))) return false;
  }
  return true;
}

bool untouchedForAWhile(const struct stat& info) {
  const auto modified = std::chrono::system_clock::from_time_t(info.st_mtime);
  return std::chrono::system_clock::now() - modified >= UNTOUCHED_FOR;
}

// The lock is taken on the file itself before it is removed, so a run that takes it
// meanwhile cannot lose its file.
void removeIfAbandoned(const std::filesystem::path& path) {
  const int descriptor = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (descriptor < 0) return;
  struct stat info {};
  if (::fstat(descriptor, &info) == 0 && S_ISREG(info.st_mode) && untouchedForAWhile(info) &&
      ::flock(descriptor, LOCK_EX | LOCK_NB) == 0) {
    ::unlink(path.c_str());
  }
  ::close(descriptor);
}

}  // namespace

int lockWorkFile(int descriptor) {
  ::flock(descriptor, LOCK_EX | LOCK_NB);
  return descriptor;
}

void removeStaleWorkFiles(const std::filesystem::path& folder, const std::string& extension) {
  std::error_code error;
  for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
       entry.increment(error)) {
    const std::filesystem::path path = entry->path();
    if (isWorkFileName(path.filename().string(), extension)) removeIfAbandoned(path);
  }
}

}  // namespace nytax::cli
