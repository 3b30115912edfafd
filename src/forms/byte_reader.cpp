#include "forms/byte_reader.h"

#include <cstring>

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

// A screen file is mostly texts: each is found with one search of the buffer, not byte by
// byte.
bool ByteReader::appendUntil(uint8_t end, std::string& bytes) {
  while (position_ < filled_ || refill()) {
    const uint8_t* from = buffer_.data() + position_;
    const auto* found = static_cast<const uint8_t*>(std::memchr(from, end, filled_ - position_));
    const uint8_t* stop = found != nullptr ? found : buffer_.data() + filled_;
    bytes.append(reinterpret_cast<const char*>(from), stop - from);
    position_ = static_cast<uint32_t>(stop - buffer_.data());
    if (found != nullptr) {
      ++position_;
      return true;
    }
  }
  return false;
}

}  // namespace nytax
