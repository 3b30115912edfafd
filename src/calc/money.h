#pragma once
// The rounding and ratio arithmetic every computation uses.
#include <cstdint>

#include "forms/amounts.h"

namespace nytax {
struct FormStore;

Money roundMoney(const FormStore& program, Money value);
// Whole dollars, halves away from zero, whatever the rounding option says.
Money roundToWholeDollars(Money value);
BasisPoints ratioInBasisPoints(Money part, Money whole);
Money applyBasisPoints(const FormStore& program, int32_t a, int32_t b);

}  // namespace nytax
