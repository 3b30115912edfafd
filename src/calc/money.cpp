/*
 * Rounds amounts in cents to whole dollars and converts between amounts and ratios in
 * ten-thousandths. The ratio functions work in single-precision steps, and applyBasisPoints ends
 * in roundMoney, so its result follows the rounding option.
 */
#include "calc/money.h"

#include "calc/single_precision.h"
#include "forms/form_store.h"

namespace nytax {

Money roundMoney(const FormStore& program, Money value) {
  if (program.options.roundToDollars != 'Y') return value;
  return roundToWholeDollars(value);
}

Money roundToWholeDollars(Money value) {
  const bool negative = value < 0;
  // The magnitude in unsigned arithmetic, so that the most negative value stays defined.
  uint32_t magnitude = negative ? 0u - static_cast<uint32_t>(value) : static_cast<uint32_t>(value);
  const uint32_t cents = magnitude % 100;
  // The sign is put back afterwards, so 1250 becomes 1300 and -1250 becomes -1300.
  magnitude = cents >= 50 ? magnitude - cents + 100 : magnitude - cents;
  return static_cast<Money>(negative ? 0u - magnitude : magnitude);
}

BasisPoints ratioInBasisPoints(Money part, Money whole) {
  if (whole == 0) return 0;
  const float quotient = divideStep(toSingle(part), whole);
  // The ratio is truncated, not rounded: 2 of 3 gives 6666.
  return truncateToInt32(quotient * 10000.0f);
}

Money applyBasisPoints(const FormStore& program, int32_t a, int32_t b) {
  const float fraction = toSingle(a) / 10000.0f;
  const float product = multiplyStep(fraction, b);
  return roundMoney(program, truncateToInt32(product + 0.5f));
}

}  // namespace nytax
