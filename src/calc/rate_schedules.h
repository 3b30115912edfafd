#pragma once
// The state and New York City rate schedules and the tax on a taxable income.
#include <array>

#include "calc/money.h"

namespace nytax {
struct FormStore;

enum TaxKind : char {
  STATE_TAX = 'T',
  CITY_TAX = 'C',
};

// A row applies to incomes from its threshold up to the next row's threshold.
struct RateScheduleRow {
  Money threshold;
  Money baseTax;
  float rate;  // a fraction: 0.04f for 4 %
};

// Five rows in ascending threshold order, then a sentinel that only ends the search.
constexpr int RATE_SCHEDULE_ROWS = 6;
using RateSchedule = std::array<RateScheduleRow, RATE_SCHEDULE_ROWS>;
constexpr RateScheduleRow SCHEDULE_SENTINEL{-1, 999999, 9999.0f};

// Below this income the tax is taken at the midpoint of the income's bracket and rounded
// to whole dollars.
constexpr Money TAX_TABLE_LIMIT = 5000000;
constexpr Money TAX_BRACKET_WIDTH = 5000;
constexpr Money TAX_BRACKET_MIDPOINT = 2500;

// The schedule of the kind for a filing status '1' to '5'; null for any other status.
const RateSchedule* rateScheduleFor(TaxKind kind, char filingStatus);

const RateScheduleRow& findScheduleRow(const RateSchedule& schedule, Money income);

// The tax on a taxable income for the filing status of the main form (0 while the status
// is not one of '1' to '5').
Money computeScheduleTax(const FormStore& forms, Money income, TaxKind kind);

}  // namespace nytax
