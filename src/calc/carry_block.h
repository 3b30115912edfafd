#pragma once
// Values carried between form computations and saved with the return: 94 bytes,
// little-endian, at fixed offsets.
#include <array>
#include <cstdint>

namespace nytax {

constexpr int CARRY_BLOCK_SIZE = 94;

struct CarryBlock {
  std::array<uint8_t, CARRY_BLOCK_SIZE> bytes{};
};

}  // namespace nytax
