#pragma once
// Amounts and ratios, and the arithmetic every computation uses.
#include <cstdint>

namespace nytax {
struct Program;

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

Money roundMoney(const Program& program, Money value);
// Whole dollars, halves away from zero, whatever the rounding option says.
Money roundToWholeDollars(Money value);
BasisPoints ratioInBasisPoints(Money part, Money whole);
Money applyBasisPoints(const Program& program, int32_t a, int32_t b);

}  // namespace nytax
