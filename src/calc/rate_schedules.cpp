/*
 * Computes the state or city tax on a taxable income from constant tables, one for each kind of
 * tax and group of filing statuses. computeScheduleTax reads the filing status from the store,
 * gets the table from rateScheduleFor and the row from findScheduleRow, then adds the row's base
 * tax to its rate on the income above the threshold. Smaller incomes are first moved to the
 * midpoint of their bracket. The store is only read; the caller gets the tax as the return value.
 */
#include "calc/rate_schedules.h"

#include "calc/single_precision.h"
#include "forms/form_fields.h"
#include "forms/form_lines.h"
#include "forms/form_type.h"

namespace nytax {
namespace {

// Thresholds and base taxes in cents.
constexpr RateSchedule STATE_SINGLE{{{0, 0, 0.04f},
                                     {550000, 22000, 0.05f},
                                     {800000, 34500, 0.06f},
                                     {1100000, 52500, 0.07f},
                                     {1300000, 66500, 0.07875f},
                                     SCHEDULE_SENTINEL}};
// Each base tax is the tax at its threshold under the rows above: 44000 + 0.05 x (1600000 -
// 1100000) = 69000. A changed rate or threshold therefore changes every base tax after it.
constexpr RateSchedule STATE_JOINT{{{0, 0, 0.04f},
                                    {1100000, 44000, 0.05f},
                                    {1600000, 69000, 0.06f},
                                    {2200000, 105000, 0.07f},
                                    {2600000, 133000, 0.07875f},
                                    SCHEDULE_SENTINEL}};
constexpr RateSchedule STATE_HEAD_OF_HOUSEHOLD{{{0, 0, 0.04f},
                                                {750000, 30000, 0.05f},
                                                {1100000, 47500, 0.06f},
                                                {1500000, 71500, 0.07f},
                                                {1700000, 85500, 0.07875f},
                                                SCHEDULE_SENTINEL}};
// The city base taxes are kept in whole dollars: 68500 + 0.0335 x 3500000 is 185750, which stands
// here as 185800.
constexpr RateSchedule CITY_SINGLE{{{0, 0, 0.022f},
                                    {800000, 17600, 0.027f},
                                    {1500000, 36500, 0.032f},
                                    {2500000, 68500, 0.0335f},
                                    {6000000, 185800, 0.034f},
                                    SCHEDULE_SENTINEL}};
constexpr RateSchedule CITY_JOINT{{{0, 0, 0.022f},
                                   {1440000, 31700, 0.027f},
                                   {2700000, 65700, 0.032f},
                                   {4500000, 123300, 0.0335f},
                                   {10800000, 334400, 0.034f},
                                   SCHEDULE_SENTINEL}};
constexpr RateSchedule CITY_HEAD_OF_HOUSEHOLD{{{0, 0, 0.022f},
                                               {880000, 19400, 0.027f},
                                               {1650000, 40200, 0.032f},
                                               {2750000, 75400, 0.0335f},
                                               {6600000, 204400, 0.034f},
                                               SCHEDULE_SENTINEL}};

// The nonresident form keeps its filing status in the same row.
constexpr int FILING_STATUS_ROW = lines::it201::filing_status;

}  // namespace

const RateSchedule* rateScheduleFor(TaxKind kind, char filingStatus) {
  const bool state = kind == STATE_TAX;
  switch (filingStatus) {
    case '1':
    case '3':
      return state ? &STATE_SINGLE : &CITY_SINGLE;
    case '2':
    case '5':
      return state ? &STATE_JOINT : &CITY_JOINT;
    case '4':
      return state ? &STATE_HEAD_OF_HOUSEHOLD : &CITY_HEAD_OF_HOUSEHOLD;
    // Covers a status not filled in yet; computeScheduleTax turns the null into a tax of 0.
    default:
      return nullptr;
  }
}

const RateScheduleRow& findScheduleRow(const RateSchedule& schedule, Money income) {
  int i = 0;
  // The sentinel's -1 would pass the comparison with any income from 0 up, so negative thresholds
  // have to stop the search first. For 900000 in STATE_SINGLE the search stops at 1100000 with i =
  // 3, and row 2 (800000) applies.
  while (i < RATE_SCHEDULE_ROWS && schedule[i].threshold >= 0 && schedule[i].threshold <= income) {
    ++i;
  }
  // An income below the first threshold leaves i at 0 and gets the first row instead of index -1.
  return schedule[i == 0 ? 0 : i - 1];
}

Money computeScheduleTax(const FormStore& forms, Money income, TaxKind kind) {
  if (income <= 0) return 0;
  const RateSchedule* schedule =
      rateScheduleFor(kind, readChar(forms, FORM_RESIDENT, FILING_STATUS_ROW));
  if (!schedule) return 0;
  if (income < TAX_TABLE_LIMIT) {
    // 1234567 becomes 1230000 + 2500 = 1232500. The highest income that gets here, 4999999,
    // becomes 4997500, so the same test further down still takes the same side.
    income = income - income % TAX_BRACKET_WIDTH + TAX_BRACKET_MIDPOINT;
  }
  const RateScheduleRow& row = findScheduleRow(*schedule, income);
  // The subtraction is done in integers, before anything is rounded to a float. For 1232500 in
  // STATE_SINGLE: 132500 x 0.07 + 52500 = 61775, which rounds to 61800.
  float t = toSingle(income - row.threshold);
  t = t * row.rate;
  t = addStep(t, row.baseTax);
  const Money tax = truncateToInt32(t);
  // Taxes on bracket midpoints are in whole dollars even when the rounding option is off; above
  // the limit the option decides.
  if (income < TAX_TABLE_LIMIT) return roundToWholeDollars(tax);
  return roundMoney(forms, tax);
}

}  // namespace nytax
