#include "calc/money.h"

#include "calc/single_precision.h"
#include "forms/form_store.h"

namespace nytax {
namespace {

Money keptInRange(FormStore& program, int64_t exact) {
  if (!fitsAmountRange(exact)) program.tooLargeLines.notePastRange();
  return clampToAmountRange(exact);
}

// A float step's result truncated toward zero. Every result of these steps lies well within
// 64 bits, so the truncation is exact before the range is applied.
Money truncatedInRange(FormStore& program, float value) {
  return keptInRange(program, static_cast<int64_t>(value));
}

float ratioProduct(Money part, Money whole) {
  const float quotient = divideStep(toSingle(part), whole);
  return quotient * 10000.0f;
}

}  // namespace

Money addMoney(FormStore& program, Money a, Money b) {
  return keptInRange(program, int64_t{a} + int64_t{b});
}

Money subtractMoney(FormStore& program, Money a, Money b) {
  return keptInRange(program, int64_t{a} - int64_t{b});
}

Money multiplyMoney(FormStore& program, Money a, int32_t count) {
  return keptInRange(program, int64_t{a} * int64_t{count});
}

Money roundMoney(const FormStore& program, Money value) {
  if (program.options.roundToDollars != 'Y') return value;
  return roundToWholeDollars(value);
}

Money roundToWholeDollars(Money value) {
  const bool negative = value < 0;
  // The magnitude in unsigned arithmetic, so that the most negative value stays defined.
  uint32_t magnitude = negative ? 0u - static_cast<uint32_t>(value) : static_cast<uint32_t>(value);
  const uint32_t cents = magnitude % 100;
  magnitude = cents >= 50 ? magnitude - cents + 100 : magnitude - cents;
  return static_cast<Money>(negative ? 0u - magnitude : magnitude);
}

BasisPoints ratioInBasisPoints(FormStore& program, Money part, Money whole) {
  if (whole == 0) return 0;
  return truncatedInRange(program, ratioProduct(part, whole));
}

Money applyBasisPoints(FormStore& program, int32_t a, int32_t b) {
  const float fraction = toSingle(a) / 10000.0f;
  const float product = multiplyStep(fraction, b);
  return roundMoney(program, truncatedInRange(program, product + 0.5f));
}

}  // namespace nytax
