#pragma once
// A file that lives in the memory of the run: bytes at a position, read, written, sought and
// cut off as a file of the disk is, without a system call. A file written past its end has
// zeros in the gap, as a file of the disk reads there.
#include <cstdint>
#include <vector>

namespace nytax::platform {

class MemoryFile {
 public:
  // The bytes read, at most `count`: fewer at the end.
  uint32_t read(void* buffer, uint32_t count);
  // The bytes written: fewer only where the file would grow past the largest a DOS file has.
  uint32_t write(const void* buffer, uint32_t count);
  // The new position from the start; false for a position before the start or past the
  // largest a DOS file has, which leaves the position as it was.
  bool seek(int64_t position);
  uint32_t position() const { return position_; }
  uint32_t size() const { return static_cast<uint32_t>(bytes_.size()); }
  // Cuts the file off at the position.
  void truncate() { bytes_.resize(position_); }

 private:
  std::vector<uint8_t> bytes_;
  uint32_t position_ = 0;
};

}  // namespace nytax::platform
