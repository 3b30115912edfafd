#pragma once
// Opening a file that is read whole, such as a print layout: only a regular file of a
// bounded size. The open itself never waits, so a FIFO or a device in the file's place is
// refused at once instead of holding the reader (a FIFO without a writer would block the
// open for ever, /dev/zero never ends, /dev/urandom fills the memory).
#include <cstdint>
#include <filesystem>
#include <string>

namespace nytax::platform {

enum class RegularFileFault {
  NONE,
  MISSING,      // no such file
  NOT_REGULAR,  // a folder, a device, a FIFO or a socket
  TOO_LARGE,    // more bytes than the reader takes
  UNREADABLE,   // the host refuses it (see `error`)
};

struct RegularFile {
  int descriptor = -1;  // open for reading, blocking again; -1 unless `fault` is NONE
  RegularFileFault fault = RegularFileFault::NONE;
  int error = 0;  // errno for UNREADABLE
};

RegularFile openRegularFile(const std::filesystem::path& host, uint64_t sizeLimit);

// What to say of a fault, for a message after the file's name: "not a regular file",
// "larger than 1048576 bytes", "No such file or directory".
std::string describeRegularFileFault(const RegularFile& file, uint64_t sizeLimit);

// The whole file into `bytes`; false with `file.fault` set when it cannot be read.
bool readRegularFile(const std::filesystem::path& host, uint64_t sizeLimit, RegularFile& file,
                     std::string& bytes);

}  // namespace nytax::platform
