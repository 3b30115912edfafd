/*
 * Turns date texts into day numbers that can be compared and subtracted, and puts the payment
 * events in order of those numbers.
 */
#include "calc/payment_dates.h"

#include <utility>

namespace nytax {
namespace {

constexpr std::array<int, 12> DAYS_BEFORE_MONTH = {0,   31,  59,  90,  120, 151,
                                                   181, 212, 243, 273, 304, 334};
constexpr int FIRST_YEAR = 80;

// The decimal number in two characters from `start`, leading blanks skipped.
int twoDigitNumber(std::string_view date, size_t start) {
  int value = 0;
  bool digits = false;
  for (size_t i = start; i < start + 2 && i < date.size(); ++i) {
    const char c = date[i];
    if (c >= '0' && c <= '9') {
      value = value * 10 + (c - '0');
      // Once a digit is read, a blank ends the number, so " 4" and "4 " both read as 4.
      digits = true;
    } else if (c != ' ' || digits) {
      break;
    }
  }
  return value;
}

}  // namespace

int16_t dayNumber(std::string_view date) {
  const int month = twoDigitNumber(date, 0);
  const int day = twoDigitNumber(date, 3);
  const int year = twoDigitNumber(date, 6);
  if (month < 1 || month > 12 || year < FIRST_YEAR) return 0;
  // For example, 03-15-99 gives 365 x 19 + 59 + 15 = 7009.
  return static_cast<int16_t>(365 * (year - FIRST_YEAR) + DAYS_BEFORE_MONTH[month - 1] + day);
}

void sortPaymentEvents(PaymentEvents& events) {
  for (int i = 0; i < PAYMENT_EVENT_COUNT; ++i) {
    for (int j = i + 1; j < PAYMENT_EVENT_COUNT; ++j) {
      // Position i holds the earliest event seen so far; events with day 0 therefore end up first.
      if (events[j].day < events[i].day) std::swap(events[i], events[j]);
    }
  }
}

}  // namespace nytax
