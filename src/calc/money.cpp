#include "calc/money.h"

#include "calc/single_precision.h"
#include "forms/form_store.h"

namespace nytax {
namespace {

Money keptInRange(FormStore& forms, int64_t exact) {
  if (!fitsAmountRange(exact)) forms.tooLargeLines.notePastRange();
  return clampToAmountRange(exact);
}

// A float step's result truncated toward zero. Every result of these steps lies well within
// 64 bits, so the truncation is exact before the range is applied.
Money truncatedInRange(FormStore& forms, float value) {
  return keptInRange(forms, static_cast<int64_t>(value));
}

float ratioProduct(Money part, Money whole) {
  const float quotient = divideStep(toSingle(part), whole);
  return quotient * 10000.0f;
}

}  // namespace

Money addMoney(FormStore& forms, Money a, Money b) {
  return keptInRange(forms, int64_t{a} + int64_t{b});
}

Money subtractMoney(FormStore& forms, Money a, Money b) {
  return keptInRange(forms, int64_t{a} - int64_t{b});
}

Money multiplyMoney(FormStore& forms, Money a, int32_t count) {
  return keptInRange(forms, int64_t{a} * int64_t{count});
}

Money roundMoney(const FormStore& forms, Money value) {
  if (forms.options.roundToDollars != 'Y') return value;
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

BasisPoints ratioInBasisPoints(FormStore& forms, Money part, Money whole) {
  if (whole == 0) return 0;
  return truncatedInRange(forms, ratioProduct(part, whole));
}

Money applyBasisPoints(FormStore& forms, int32_t a, int32_t b) {
  const float fraction = toSingle(a) / 10000.0f;
  const float product = multiplyStep(fraction, b);
  return roundMoney(forms, truncatedInRange(forms, product + 0.5f));
}

}  // namespace nytax
