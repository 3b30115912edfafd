#pragma once
// The arithmetic every computation uses: sums, differences and products of amounts kept
// within the range of an amount, rounding, and ratios.
#include <cstdint>

#include "forms/amounts.h"

namespace nytax {
struct FormStore;

// A result past the range of an amount is set to the end of the range on its side, never
// wrapped, and the line the computation writes next is noted as too large to compute.
Money addMoney(FormStore& forms, Money a, Money b);
Money subtractMoney(FormStore& forms, Money a, Money b);
// An amount times a count.
Money multiplyMoney(FormStore& forms, Money a, int32_t count);

Money roundMoney(const FormStore& forms, Money value);
// Whole dollars, halves away from zero, whatever the rounding option says.
Money roundToWholeDollars(Money value);
// The float steps of these two are kept within the range as the sums are.
BasisPoints ratioInBasisPoints(FormStore& forms, Money part, Money whole);
Money applyBasisPoints(FormStore& forms, int32_t a, int32_t b);

}  // namespace nytax
