/*
 * Collects printer bytes in memory and writes them to a temporary file in blocks, so long runs do
 * not stay in memory. The first failure is remembered for the life of the spool, and every later
 * flush then returns false.
 */
#include "platform/print_spool.h"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/temporary_folder.h"

namespace nytax::platform {
namespace {

constexpr size_t BUFFER_BYTES = size_t{64} * 1024;

}  // namespace

PrintSpool::PrintSpool() : PrintSpool(temporaryFolder()) {}

PrintSpool::PrintSpool(const std::filesystem::path& folder) {
  std::string pattern = (folder / "nytax89-print-XXXXXX").string();
  // mkostemp makes the file with mode 0600: a tax return is nobody else's business.
  descriptor_ = ::mkostemp(pattern.data(), O_CLOEXEC);
  if (descriptor_ < 0) {
    fail(folder.string() + ": cannot make the print spool file");
    return;
  }
  // mkostemp has replaced the X's in place, so the pattern now holds the real file name.
  path_ = pattern;
  buffer_.reserve(BUFFER_BYTES);
}

PrintSpool::~PrintSpool() {
  if (descriptor_ < 0) return;
  ::close(descriptor_);
  ::unlink(path_.c_str());
}

void PrintSpool::fail(const std::string& what) {
  if (problem_.empty()) problem_ = what + ": " + std::strerror(errno);
}

void PrintSpool::put(uint8_t byte) {
  buffer_.push_back(byte);
  // The result can be ignored here because a failure stays in problem_ for the next flush to
  // report.
  if (buffer_.size() >= BUFFER_BYTES) flush();
}

void PrintSpool::put(std::string_view bytes) {
  for (char byte : bytes) put(static_cast<uint8_t>(byte));
}

bool PrintSpool::flush() {
  if (descriptor_ < 0) {
    buffer_.clear();
    return false;
  }
  size_t done = 0;
  // A write may take only part of the buffer, so the loop continues from the first unwritten byte.
  while (done < buffer_.size() && problem_.empty()) {
    const ssize_t n = ::write(descriptor_, buffer_.data() + done, buffer_.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // A write that returns zero sets no errno, and fail() needs one for its message.
      if (n == 0) errno = ENOSPC;
      fail(path_.string());
      break;
    }
    done += static_cast<size_t>(n);
  }
  written_ += done;
  buffer_.clear();
  return problem_.empty();
}

}  // namespace nytax::platform
