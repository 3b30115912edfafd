#pragma once
// Decimal conversion of a number written in a text file: leading blanks, an optional sign,
// then digits up to the first non-digit; no digits gives 0.
#include <cstdint>

namespace nytax {

// A value too large for 32 bits keeps its low 32 bits, so callers that store it in a
// narrower field (a 16-bit sequence number, an 8-bit copy limit) get the low bits.
int32_t decimalValue(const char* text);

}  // namespace nytax
