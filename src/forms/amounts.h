#pragma once
// Amounts and ratios as the data areas and files hold them, and the range an amount keeps to.
#include <cstdint>

namespace nytax {

using Money = int32_t;        // cents
using BasisPoints = int32_t;  // hundredths of a percent: 10000 = 100.00 %

// The largest magnitude of a 32-bit value of a field: 21,474,836.47 as an amount. The
// lowest 32-bit value lies outside, so that every value has its negative.
constexpr int32_t AMOUNT_LIMIT = 2147483647;

constexpr bool fitsAmountRange(int64_t value) {
  return value >= -AMOUNT_LIMIT && value <= AMOUNT_LIMIT;
}

// The value itself inside the range, else the end of the range on its side.
constexpr int32_t clampToAmountRange(int64_t value) {
  if (value > AMOUNT_LIMIT) return AMOUNT_LIMIT;
  if (value < -AMOUNT_LIMIT) return -AMOUNT_LIMIT;
  return static_cast<int32_t>(value);
}

}  // namespace nytax
