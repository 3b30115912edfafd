#include "forms/byte_reader.h"

#include "platform/dos_files.h"

namespace nytax {

bool ByteReader::next(uint8_t& byte) {
  if (position_ == filled_) {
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
  }
  byte = buffer_[position_++];
  return true;
}

}  // namespace nytax
