/*
 * Writes bytes to a temporary file in the target's folder, then renames it over the target. errno
 * carries the cause of a failure from the system call to problem(), so nothing may overwrite it in
 * between. After a failure the temporary file is unlinked and the old target stays.
 */
#include "print/pdf_file_write.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace nytax::print {
namespace {

std::string problem(const std::filesystem::path& path) {
  return path.string() + ": " + std::strerror(errno);
}

bool writeAll(int descriptor, std::string_view bytes) {
  while (!bytes.empty()) {
    // write may take only part of the bytes; the loop goes on with the rest and repeats a call
    // interrupted by a signal.
    const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      // A write of 0 bytes sets no errno, so one is supplied for the message.
      if (written == 0) errno = ENOSPC;
      return false;
    }
    bytes.remove_prefix(static_cast<size_t>(written));
  }
  return true;
}

// A new file gets the permissions any new file of the user gets.
void allowAsUsual(int descriptor) {
  // The mask can only be read by setting it, hence the second call to restore it. mkstemp creates
  // the file for its owner alone; a mask of 022 makes it 0644.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  ::fchmod(descriptor, 0666 & ~mask);
}

}  // namespace

std::string writeFileInOneStep(const std::filesystem::path& path, std::string_view bytes) {
  // The same folder means the same file system, which rename needs. mkstemp replaces the X's in
  // partName itself.
  std::string partName = path.string() + ".XXXXXX";
  const int descriptor = ::mkstemp(partName.data());
  // The folder's refusal is reported under the name the caller gave.
  if (descriptor < 0) return problem(path);
  allowAsUsual(descriptor);
  const bool written = writeAll(descriptor, bytes) && ::fsync(descriptor) == 0;
  // close may change errno, so the cause of a failed write is saved first.
  const int savedError = errno;
  const bool closed = ::close(descriptor) == 0;
  if (!written || !closed) {
    errno = written ? errno : savedError;
    std::string failure = problem(path);
    ::unlink(partName.c_str());
    return failure;
  }
  if (::rename(partName.c_str(), path.c_str()) != 0) {
    std::string failure = problem(path);
    ::unlink(partName.c_str());
    return failure;
  }
  return "";
}

}  // namespace nytax::print
