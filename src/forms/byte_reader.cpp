/*
 * Fetches one buffer-sized block per call and latches the end, so no read is tried again after an
 * error or empty result.
 */
#include "forms/byte_reader.h"

#include "platform/dos_files.h"

namespace nytax {

bool ByteReader::refill() {
  if (ended_) return false;
  uint32_t got = 0;
  const int error = files_.read(handle_, buffer_.data(), buffer_.size(), got);
  if (error != platform::DOS_OK || got == 0) {
    ended_ = true;
    failed_ = error != platform::DOS_OK;
    return false;
  }
  filled_ = got;
  position_ = 0;
  return true;
}

}  // namespace nytax
