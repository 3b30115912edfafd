#include "entry/calculator.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <string>

#include "calc/single_precision.h"

namespace nytax {
namespace {

// The standard text-to-double conversion as the calculator knows it: leading blanks, an
// optional sign, digits, a point, an exponent; it stops at the first character that does
// not fit, and a text that does not start with a number is 0. Only that form is handed to
// strtod, so texts such as "inf" or "0x10" read as the calculator reads them.
double entryValue(const char* entry) {
  const char* p = entry;
  while (*p == ' ' || *p == '\t') ++p;
  std::string number;
  if (*p == '+' || *p == '-') number += *p++;
  size_t digits = 0;
  while (std::isdigit(static_cast<unsigned char>(*p))) number += *p++, ++digits;
  if (*p == '.') {
    number += *p++;
    while (std::isdigit(static_cast<unsigned char>(*p))) number += *p++, ++digits;
  }
  if (digits == 0) return 0.0;
  if (*p == 'e' || *p == 'E') {
    const char* q = p + 1;
    if (*q == '+' || *q == '-') ++q;
    if (std::isdigit(static_cast<unsigned char>(*q))) {
      number.append(p, q);
      while (std::isdigit(static_cast<unsigned char>(*q))) number += *q++;
    }
  }
  return std::strtod(number.c_str(), nullptr);
}

}  // namespace

void applyOperator(char op, const char* entry, int32_t& result) {
  float e = static_cast<float>(entryValue(entry) * 100.0);
  float a = static_cast<float>(result);
  switch (op) {
    case '+':
      a = a + e;
      break;
    case '-':
      a = a - e;
      break;
    case '*':
      a = static_cast<float>(static_cast<double>(a) * (static_cast<double>(e) / 100.0));
      break;
    case '/':
      if (e != 0.0f) {
        a = static_cast<float>(static_cast<double>(a) / (static_cast<double>(e) / 100.0));
      }
      break;
    default:
      break;
  }
  result = truncateToInt32(a);
}

}  // namespace nytax
