#pragma once
// Single-precision steps of the tax computations. Each step is rounded to a 32-bit float.
// An integer operand that reaches 2^24 in magnitude is not exact as a float: it takes part
// exactly (as a double), the step is done in double and its result rounded to single. Below
// that bound the step is plain float arithmetic.
#include <cmath>
#include <cstdint>
#include <limits>

namespace nytax {

constexpr int32_t SINGLE_EXACT_LIMIT = 1 << 24;

inline bool exactAsSingle(int32_t value) {
  return value > -SINGLE_EXACT_LIMIT && value < SINGLE_EXACT_LIMIT;
}

// An explicit conversion: the nearest float.
inline float toSingle(int32_t value) { return static_cast<float>(value); }

inline float divideStep(float x, int32_t divisor) {
  if (exactAsSingle(divisor)) return x / static_cast<float>(divisor);
  return static_cast<float>(static_cast<double>(x) / static_cast<double>(divisor));
}

inline float multiplyStep(float x, int32_t factor) {
  if (exactAsSingle(factor)) return x * static_cast<float>(factor);
  return static_cast<float>(static_cast<double>(x) * static_cast<double>(factor));
}

inline float addStep(float x, int32_t addend) {
  if (exactAsSingle(addend)) return x + static_cast<float>(addend);
  return static_cast<float>(static_cast<double>(x) + static_cast<double>(addend));
}

// Truncation toward zero. A value beyond the 32-bit range gives the nearest end of it.
inline int32_t truncateToInt32(float value) {
  // 2^31 is exact as a float; every float below it in magnitude truncates into range.
  constexpr float kLimit = 2147483648.0f;
  // Not a number (0 times an infinite calculator entry) gives what the processor's own
  // conversion gives: the lowest value.
  if (std::isnan(value)) return std::numeric_limits<int32_t>::min();
  if (value >= kLimit) return std::numeric_limits<int32_t>::max();
  if (value < -kLimit) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(value);
}

}  // namespace nytax
