#pragma once
// Dates of the estimated-tax penalty: MM-DD-YY texts as day numbers, and the list of
// payments ordered by date.
#include <array>
#include <cstdint>
#include <string_view>

#include "calc/money.h"

namespace nytax {

// 365 x (year - 80) + the days before the month in a year of 365 days + the day. Leap
// years are not counted and the day is not checked against the month; a month outside 1 to
// 12 or a year below 80 gives 0. Missing characters count as blanks, and blanks as 0.
int16_t dayNumber(std::string_view date);

struct PaymentEvent {
  int16_t day = 0;
  Money amount = 0;
};

constexpr int PAYMENT_EVENT_COUNT = 9;
using PaymentEvents = std::array<PaymentEvent, PAYMENT_EVENT_COUNT>;

// Orders the events by day number with the exchange sort the penalty computation has always
// used: for each position, every later event with a smaller day number is exchanged into
// it. Events on the same day may change their order.
void sortPaymentEvents(PaymentEvents& events);

}  // namespace nytax
