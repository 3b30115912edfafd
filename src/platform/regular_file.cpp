/*
 * Opens a file for reading only if it is a regular file within a size limit, and can read it
 * whole. The file is opened first and examined through its descriptor, so the checks apply to the
 * very file that is read, even if the name is given to another one meanwhile. Faults travel as a
 * kind plus an errno value, turned into words only when asked.
 */
#include "platform/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace nytax::platform {
namespace {

RegularFile refused(RegularFileFault fault, int error = 0) {
  RegularFile file;
  file.fault = fault;
  file.error = error;
  return file;
}

// The errno value is passed by value before the close runs, so a close that changes errno cannot
// alter the reason reported.
RegularFile refusedAndClosed(int descriptor, RegularFileFault fault, int error = 0) {
  ::close(descriptor);
  return refused(fault, error);
}

}  // namespace

RegularFile openRegularFile(const std::filesystem::path& host, uint64_t sizeLimit) {
  // O_NONBLOCK keeps the open from hanging on a FIFO that has no writer; the flag is taken off
  // again once the file is known to be regular.
  const int descriptor = ::open(host.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (descriptor < 0) {
    if (errno == ENOENT) return refused(RegularFileFault::MISSING);
    // A FIFO or device that refuses a reader is still no file to read.
    if (errno == ENXIO || errno == ENODEV) return refused(RegularFileFault::NOT_REGULAR);
    return refused(RegularFileFault::UNREADABLE, errno);
  }
  struct stat info {};
  if (::fstat(descriptor, &info) != 0) {
    return refusedAndClosed(descriptor, RegularFileFault::UNREADABLE, errno);
  }
  if (!S_ISREG(info.st_mode)) return refusedAndClosed(descriptor, RegularFileFault::NOT_REGULAR);
  // A file of exactly the limit passes: with a limit of 100, 100 bytes are accepted and 101
  // refused.
  if (static_cast<uint64_t>(info.st_size) > sizeLimit) {
    return refusedAndClosed(descriptor, RegularFileFault::TOO_LARGE);
  }
  ::fcntl(descriptor, F_SETFL, ::fcntl(descriptor, F_GETFL) & ~O_NONBLOCK);
  RegularFile file;
  // The descriptor now belongs to the caller, who has to close it.
  file.descriptor = descriptor;
  return file;
}

// Pass the limit used for opening, since the fault does not record it.
std::string describeRegularFileFault(const RegularFile& file, uint64_t sizeLimit) {
  switch (file.fault) {
    case RegularFileFault::NONE:
      return "";
    case RegularFileFault::MISSING:
      return std::strerror(ENOENT);
    case RegularFileFault::NOT_REGULAR:
      return "not a regular file";
    case RegularFileFault::TOO_LARGE:
      return "larger than " + std::to_string(sizeLimit) + " bytes";
    case RegularFileFault::UNREADABLE:
      break;
  }
  return std::strerror(file.error);
}

// On success the descriptor is already closed and set to -1. After a failed open `bytes` keeps its
// old content, but after a fault during reading it may hold part of the file, so use it only when
// the result is true.
bool readRegularFile(const std::filesystem::path& host, uint64_t sizeLimit, RegularFile& file,
                     std::string& bytes) {
  file = openRegularFile(host, sizeLimit);
  if (file.fault != RegularFileFault::NONE) return false;
  bytes.clear();
  char block[65536];
  for (;;) {
    const ssize_t got = ::read(file.descriptor, block, sizeof block);
    // A signal that interrupts the read is no error; the same read is simply tried again.
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      file = refusedAndClosed(file.descriptor, RegularFileFault::UNREADABLE, errno);
      return false;
    }
    if (got == 0) break;
    bytes.append(block, static_cast<size_t>(got));
    // A file that grows while it is read is held to the limit as well.
    if (bytes.size() > sizeLimit) {
      file = refusedAndClosed(file.descriptor, RegularFileFault::TOO_LARGE);
      return false;
    }
  }
  ::close(file.descriptor);
  file.descriptor = -1;
  return true;
}

}  // namespace nytax::platform
