#include "platform/memory_file.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace nytax::platform {
namespace {

// The room taken at the first write: enough for the work file of the largest return, so
// that its pages are never copied to a larger place; the pages not written are never
// touched.
constexpr size_t FIRST_ROOM = 256 * 1024;

}  // namespace

uint32_t MemoryFile::read(void* buffer, uint32_t count) {
  if (position_ >= size()) return 0;
  const uint32_t got = std::min(count, size() - position_);
  std::memcpy(buffer, bytes_.data() + position_, got);
  position_ += got;
  return got;
}

uint32_t MemoryFile::write(const void* buffer, uint32_t count) {
  count = std::min(count, std::numeric_limits<uint32_t>::max() - position_);
  if (count == 0) return 0;
  const uint32_t end = position_ + count;
  if (end > bytes_.capacity()) {
    bytes_.reserve(std::max<size_t>({end, 2 * bytes_.capacity(), FIRST_ROOM}));
  }
  if (end > bytes_.size()) bytes_.resize(end);
  std::memcpy(bytes_.data() + position_, buffer, count);
  position_ = end;
  return count;
}

bool MemoryFile::seek(int64_t position) {
  if (position < 0 || position > std::numeric_limits<uint32_t>::max()) return false;
  position_ = static_cast<uint32_t>(position);
  return true;
}

}  // namespace nytax::platform
