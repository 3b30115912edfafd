/*
 * Collects an output in a replacement file that commit() flushes, closes and puts under the name,
 * while character devices and FIFOs are opened directly and get their bytes at once. The first
 * failure is kept and makes later writes and the commit fail. discard(), which the destructor also
 * runs, gives up a replacement that was not committed.
 */
#include "platform/output_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/broken_pipe_guard.h"
#include "platform/program_files.h"

namespace nytax::platform {
namespace {

// A short write goes on with the bytes left. A write of nothing sets no errno, so ENOSPC is put
// there for the caller's message.
bool writeAll(int descriptor, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      if (written == 0) errno = ENOSPC;
      return false;
    }
    bytes.remove_prefix(static_cast<size_t>(written));
  }
  return true;
}

}  // namespace

// Device and inode together tell a file whatever name or link leads to it; a path that cannot be
// examined has no identity.
std::optional<FileIdentity> fileIdentity(const std::filesystem::path& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return std::nullopt;
  return FileIdentity{info.st_dev, info.st_ino};
}

OutputFile::~OutputFile() { discard(); }

// Keeps the first reason, not a later consequence of it, and returns false so that callers can
// return its result.
bool OutputFile::fail(const std::string& reason) {
  if (failure_.empty()) failure_ = path_.string() + ": " + reason;
  return false;
}

bool OutputFile::open(const std::filesystem::path& path, const std::vector<FileIdentity>& inputs) {
  path_ = path;
  // The name as given and the file a link there leads to: neither may be the program's.
  if (isProgramFileName(path) || isProgramFileName(replacedFile(path))) {
    return fail("a file of the program's own kind is never written as an output");
  }
  const std::optional<FileIdentity> identity = fileIdentity(path);
  if (identity && std::find(inputs.begin(), inputs.end(), *identity) != inputs.end()) {
    return fail("is one of the command's inputs");
  }
  struct stat info {};
  if (::stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) {
    if (S_ISCHR(info.st_mode) || S_ISFIFO(info.st_mode)) return openInPlace();
    if (S_ISDIR(info.st_mode)) return fail(std::strerror(EISDIR));
    return fail("not a regular file, a character device or a FIFO");
  }
  // Lives to the end of the function, so it spans both the temporary's creation and the setting up
  // of its cleanup.
  const EndingSignalsHeld held;
  if (!openReplacement(path, replacement_)) return fail(std::strerror(errno));
  descriptor_ = replacement_.descriptor;
  cleanup_ = std::make_unique<SignalCleanup>(replacement_.temporary);
  return true;
}

// A FIFO's open waits for its reader, as writing into a FIFO means.
bool OutputFile::openInPlace() {
  descriptor_ = ::open(path_.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
  if (descriptor_ < 0) return fail(std::strerror(errno));
  inPlace_ = true;
  return true;
}

bool OutputFile::write(std::string_view bytes) {
  if (!failure_.empty()) return false;
  if (descriptor_ < 0) return fail("the output is not open");
  // A FIFO whose reader has gone fails the write instead of ending the program.
  BrokenPipeGuard guard;
  if (!writeAll(descriptor_, bytes)) return fail(std::strerror(errno));
  return true;
}

bool OutputFile::commit() {
  if (!failure_.empty() || descriptor_ < 0) {
    discard();
    return failure_.empty() ? fail("the output is not open") : false;
  }
  if (inPlace_) {
    const bool closed = ::close(descriptor_) == 0;
    descriptor_ = -1;
    return closed || fail(std::strerror(errno));
  }
  const bool flushed = ::fsync(descriptor_) == 0;
  // Saved at once, since the close below may overwrite errno.
  const int flushError = errno;
  const bool closed = ::close(descriptor_) == 0;
  descriptor_ = -1;
  // The number is closed now and may be reused, so no copy of it may remain to be closed again.
  replacement_.descriptor = -1;
  if (!flushed || !closed) {
    fail(std::strerror(flushed ? errno : flushError));
    discard();
    return false;
  }
  const bool placed = putReplacementInPlace(replacement_, true);
  const int placeError = errno;
  // With no temporary named, a later discard() has nothing to remove.
  replacement_ = ReplacementFile{};
  cleanup_.reset();
  return placed || fail(std::strerror(placeError));
}

void OutputFile::discard() {
  if (inPlace_) {
    if (descriptor_ >= 0) ::close(descriptor_);
  } else if (!replacement_.temporary.empty()) {
    replacement_.descriptor = descriptor_;
    discardReplacement(replacement_);
  }
  descriptor_ = -1;
  replacement_ = ReplacementFile{};
  cleanup_.reset();
}

}  // namespace nytax::platform
