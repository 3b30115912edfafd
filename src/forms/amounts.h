#pragma once
// Amounts and ratios as the data areas and files hold them, and the wrapping sums.
#include <cstdint>

namespace nytax {

using Money = int32_t;        // cents
using BasisPoints = int32_t;  // hundredths of a percent: 10000 = 100.00 %

// Sums wrap like 32-bit arithmetic, without undefined behaviour.
inline Money addMoney(Money a, Money b) {
  return static_cast<Money>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}
inline Money subtractMoney(Money a, Money b) {
  return static_cast<Money>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}
// A product of an amount and a count, wrapping like the sums.
inline Money multiplyMoney(Money a, int32_t count) {
  return static_cast<Money>(static_cast<uint32_t>(a) * static_cast<uint32_t>(count));
}

}  // namespace nytax
