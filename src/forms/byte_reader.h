#pragma once
// Reads an open file one byte at a time through a small buffer, never past its end.
#include <array>
#include <cstdint>
#include <string>

namespace nytax {
namespace platform {
class DosFiles;
}

class ByteReader {
 public:
  ByteReader(platform::DosFiles& files, int handle) : files_(files), handle_(handle) {}

  // The next byte; false at the end of the file or after a read error.
  bool next(uint8_t& byte) {
    if (position_ == filled_ && !refill()) return false;
    byte = buffer_[position_++];
    return true;
  }
  // The bytes before the next `end` added to `bytes`, the `end` passed over; false when the
  // file ends first.
  bool appendUntil(uint8_t end, std::string& bytes);
  // Whether reading stopped on a read error rather than at the end of the file.
  bool failed() const { return failed_; }

 private:
  // Reads the next block; false when the file has no more bytes or cannot be read.
  bool refill();

  platform::DosFiles& files_;
  int handle_;
  std::array<uint8_t, 512> buffer_{};
  uint32_t filled_ = 0;
  uint32_t position_ = 0;
  bool ended_ = false;
  bool failed_ = false;
};

}  // namespace nytax
