#include "platform/replacement_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <random>
#include <string>

namespace nytax::platform {
namespace {

constexpr int CREATE_ATTEMPTS = 100;
constexpr size_t COPY_BUFFER_BYTES = 65536;

// A hidden name no directory search shows (a DOS name has no leading dot), different at
// every call, so that two saves of one file never write into each other's file.
std::filesystem::path temporaryName(const std::filesystem::path& target) {
  static std::mt19937_64 generator{std::random_device{}() ^ static_cast<uint64_t>(::getpid())};
  std::array<char, 17> suffix{};
  std::snprintf(suffix.data(), suffix.size(), "%016llx",
                static_cast<unsigned long long>(generator()));
  return target.parent_path() / ("." + target.filename().string() + "." + suffix.data());
}

mode_t creationMode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

// The permission bits and owner the user gave the replaced file; a new file gets the
// bits an ordinary creation would give it.
void takeOverAttributes(int descriptor, const std::filesystem::path& target) {
  struct stat info;
  if (::stat(target.c_str(), &info) != 0) {
    ::fchmod(descriptor, creationMode());
    return;
  }
  // Changing the owner is allowed only to a privileged user; others keep their own.
  if (::fchown(descriptor, info.st_uid, info.st_gid) != 0) {
    [[maybe_unused]] int ignored = ::fchown(descriptor, static_cast<uid_t>(-1), info.st_gid);
  }
  ::fchmod(descriptor, info.st_mode & 07777);
}

int createExclusive(const std::filesystem::path& target, std::filesystem::path& name) {
  for (int attempt = 0; attempt < CREATE_ATTEMPTS; ++attempt) {
    name = temporaryName(target);
    int descriptor = ::open(name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (descriptor >= 0 || errno != EEXIST) return descriptor;
  }
  return -1;
}

bool copyBytes(int from, int to) {
  std::array<char, COPY_BUFFER_BYTES> buffer;
  for (;;) {
    ssize_t got = ::read(from, buffer.data(), buffer.size());
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return false;
    if (got == 0) return true;
    for (ssize_t done = 0; done < got;) {
      ssize_t put = ::write(to, buffer.data() + done, static_cast<size_t>(got - done));
      if (put < 0 && errno == EINTR) continue;
      if (put <= 0) {
        if (put == 0) errno = ENOSPC;
        return false;
      }
      done += put;
    }
  }
}

// The copy used where hard links are refused: a temporary file beside `to` holding the
// bytes of `from`, flushed before it takes the name.
bool copyInto(const std::filesystem::path& from, const std::filesystem::path& temporary) {
  int source = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
  if (source < 0) return false;
  int copy = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (copy < 0) {
    int error = errno;
    ::close(source);
    errno = error;
    return false;
  }
  takeOverAttributes(copy, from);
  bool copied = copyBytes(source, copy) && ::fsync(copy) == 0;
  int error = errno;
  ::close(source);
  ::close(copy);
  if (!copied) ::unlink(temporary.c_str());
  errno = error;
  return copied;
}

bool linkRefused(int error) {
  return error == EPERM || error == EXDEV || error == EOPNOTSUPP || error == EMLINK ||
         error == ENOSYS;
}

}  // namespace

std::filesystem::path replacedFile(const std::filesystem::path& path) {
  std::error_code error;
  if (!std::filesystem::is_symlink(path, error)) return path;
  std::filesystem::path target = std::filesystem::weakly_canonical(path, error);
  return error ? path : target;
}

bool openReplacement(const std::filesystem::path& path, ReplacementFile& out) {
  out = ReplacementFile{};
  out.target = replacedFile(path);
  struct stat info;
  if (::stat(out.target.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) {
    errno = S_ISDIR(info.st_mode) ? EISDIR : EINVAL;
    return false;
  }
  out.descriptor = createExclusive(out.target, out.temporary);
  if (out.descriptor < 0) return false;
  takeOverAttributes(out.descriptor, out.target);
  return true;
}

bool putReplacementInPlace(ReplacementFile& file, bool flushFolder) {
  if (std::rename(file.temporary.c_str(), file.target.c_str()) != 0) {
    int error = errno;
    ::unlink(file.temporary.c_str());
    errno = error;
    return false;
  }
  if (flushFolder) syncFolder(file.target.parent_path());
  return true;
}

void discardReplacement(ReplacementFile& file) {
  if (file.descriptor >= 0) ::close(file.descriptor);
  file.descriptor = -1;
  if (!file.temporary.empty()) ::unlink(file.temporary.c_str());
}

bool keepCopy(const std::filesystem::path& from, const std::filesystem::path& to,
              bool flushFolder) {
  const std::filesystem::path temporary = temporaryName(to);
  const std::filesystem::path source = replacedFile(from);
  if (::link(source.c_str(), temporary.c_str()) != 0) {
    if (!linkRefused(errno) || !copyInto(source, temporary)) return false;
  }
  if (std::rename(temporary.c_str(), to.c_str()) != 0) {
    int error = errno;
    ::unlink(temporary.c_str());
    errno = error;
    return false;
  }
  // A rename onto another link of the same file does nothing and leaves the name behind.
  ::unlink(temporary.c_str());
  if (flushFolder) syncFolder(to.parent_path());
  return true;
}

void syncFolder(const std::filesystem::path& folder) {
  int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) return;
  ::fsync(descriptor);
  ::close(descriptor);
}

}  // namespace nytax::platform
