#pragma once
// The pop-up calculator of the form-entry screen: four functions and one memory, in cents.
#include <cstdint>

namespace nytax {

// One calculation step: the entry text (in dollars) is applied to `result` (in cents)
// with `op` ('+', '-', '*' or '/'), in single precision, and the result truncated toward
// zero. Division by an entry of 0 leaves the result as it is.
void applyOperator(char op, const char* entry, int32_t& result);

}  // namespace nytax
