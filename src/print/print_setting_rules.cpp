/*
 * Checks the text of the offset and printer set-up settings without changing it, reading each only
 * up to its first zero byte.
 */
#include "print/print_setting_rules.h"

namespace nytax {
namespace {

constexpr int LARGEST_CODE = 255;
constexpr int LARGEST_OFFSET = 999;
constexpr int LARGEST_NEGATIVE_OFFSET = 99;  // in magnitude

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The text up to its terminator.
std::string_view terminated(std::string_view text) { return text.substr(0, text.find('\0')); }

}  // namespace

bool isValidPrintOffset(std::string_view text) {
  text = terminated(text);
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return true;
  std::string_view number = text.substr(first, text.find_last_not_of(' ') - first + 1);
  const bool negative = number.front() == '-';
  if (negative || number.front() == '+') number.remove_prefix(1);
  // A sign alone is refused here, and so is "0005" for its length; "-99" passes, while "-100" gets
  // through to the range test and fails there.
  if (number.empty() || number.size() > 3) return false;
  int value = 0;
  for (char c : number) {
    if (!isDigit(c)) return false;
    value = value * 10 + (c - '0');
  }
  return negative ? value <= LARGEST_NEGATIVE_OFFSET : value <= LARGEST_OFFSET;
}

bool isValidPrinterSetup(std::string_view text) {
  bool inNumber = false;
  int value = 0;
  for (char c : terminated(text)) {
    if (c == '\\') {
      inNumber = true;
      value = 0;
    } else if (c == ' ') {
      inNumber = false;
    } else if (inNumber) {
      if (!isDigit(c)) return false;
      value = value * 10 + (c - '0');
      // Tested after each digit, so the value never passes 2559 and cannot overflow.
      if (value > LARGEST_CODE) return false;
    }
  }
  return true;
}

}  // namespace nytax
