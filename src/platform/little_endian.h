#pragma once
// Little-endian integers in byte arrays: every file and data area of the program holds its
// 16- and 32-bit values this way, low byte first.
#include <cstdint>

namespace nytax::platform {

// The unsigned value of `size` bytes (at most 4) at `at`.
inline uint32_t readLittleEndian(const uint8_t* at, int size) {
  uint32_t value = 0;
  for (int i = size - 1; i >= 0; --i) value = (value << 8) | at[i];
  return value;
}

// Stores the low `size` bytes (1 to 4) of `value` at `at`.
inline void writeLittleEndian(uint8_t* at, int size, uint32_t value) {
  for (int i = 0; i < size; ++i) at[i] = static_cast<uint8_t>(value >> (8 * i));
}

inline uint16_t getUint16(const uint8_t* at) {
  return static_cast<uint16_t>(readLittleEndian(at, 2));
}
inline uint32_t getUint32(const uint8_t* at) { return readLittleEndian(at, 4); }
inline void putUint16(uint8_t* at, uint16_t value) { writeLittleEndian(at, 2, value); }
inline void putUint32(uint8_t* at, uint32_t value) { writeLittleEndian(at, 4, value); }

}  // namespace nytax::platform
