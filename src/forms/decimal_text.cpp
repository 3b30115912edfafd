/*
 * Parses a decimal integer in a single forward pass, gathering the digits unsigned and applying
 * the sign last.
 */
#include "forms/decimal_text.h"

namespace nytax {

namespace {
bool isBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}
bool isDigit(char c) { return c >= '0' && c <= '9'; }
}  // namespace

int32_t decimalValue(const char* text) {
  while (isBlank(*text)) ++text;
  bool negative = false;
  if (*text == '+' || *text == '-') negative = *text++ == '-';
  // Unsigned arithmetic wraps instead of overflowing.
  uint32_t value = 0;
  for (; isDigit(*text); ++text) value = value * 10u + static_cast<uint32_t>(*text - '0');
  // Negating modulo 2^32 also reaches the lowest value: "-2147483648" gathers 2147483648 and comes
  // out as -2147483648.
  if (negative) value = 0u - value;
  return static_cast<int32_t>(value);
}

}  // namespace nytax
