/*
 * Checks the state and city taxes computed from the rate schedules, and then the schedules
 * themselves. The fixture tests run whole computations: each case puts its rounding option and
 * filing status into the program, then asks for the tax on an income. The remaining tests need no
 * program and look at how statuses map to schedules, how the rows fit together and how a row is
 * found. Amounts are in cents, so the $50,000 limit is written 5000000.
 */
#include "calc/rate_schedules.h"

#include <gtest/gtest.h>

#include <cmath>

#include "forms/form_fields.h"
#include "forms/form_lines.h"
#include "support/test_program.h"
#include "ui/program.h"

namespace nytax::testing {
namespace {

struct TaxCase {
  char status;
  TaxKind kind;
  char option;
  Money income;
  Money expected;
};

class ScheduleTaxTest : public ::testing::Test {
 protected:
  // The computation takes no status argument, so the status has to be on the resident form, and
  // the option set, before the call. The expected member is not read here.
  Money taxFor(const TaxCase& c) {
    Program& p = test_.program();
    p.options.roundToDollars = c.option;
    writeChar(p, FORM_RESIDENT, lines::it201::filing_status, c.status);
    return computeScheduleTax(p, c.income, c.kind);
  }
  // GoogleTest builds a new fixture for each test, but the cases of one loop share this program,
  // which is why taxFor sets both inputs on each call.
  TestProgram test_;
};

TEST_F(ScheduleTaxTest, ZeroOrNegativeIncomeHasNoTax) {
  for (TaxKind kind : {STATE_TAX, CITY_TAX}) {
    EXPECT_EQ(taxFor({'1', kind, 'N', 0, 0}), 0);
    EXPECT_EQ(taxFor({'2', kind, 'Y', -500000, 0}), 0);
  }
}

TEST_F(ScheduleTaxTest, IncomesFromTheSchedules) {
  // One cent can change both bracket and row: 5,500.00 uses midpoint 5,525, so 22,000 + 2,500 x
  // 0.05 = 22,125, cut to 22,100, while 5,499.99 uses midpoint 5,475 x 0.04 = 21,900. From 5000000
  // on the income itself is taxed and only the option rounds, hence 751625 against 751600.
  const TaxCase cases[] = {
      {'1', STATE_TAX, 'N', 1, 100},
      {'1', STATE_TAX, 'N', 550000, 22100},
      {'1', STATE_TAX, 'N', 549999, 21900},
      {'1', STATE_TAX, 'N', 2000000, 121800},
      {'2', STATE_TAX, 'N', 4999999, 321800},
      {'2', STATE_TAX, 'N', 5000000, 322000},
      {'2', CITY_TAX, 'N', 6000000, 173550},
      {'4', CITY_TAX, 'N', 6000001, 184275},
      {'1', STATE_TAX, 'N', 10000000, 751625},
      {'1', STATE_TAX, 'Y', 10000000, 751600},
      // Beyond the last threshold the last real row applies.
      {'2', CITY_TAX, 'N', 20000000, 647200},
  };
  for (const TaxCase& c : cases) {
    EXPECT_EQ(taxFor(c), c.expected)
        << "status " << c.status << " kind " << char(c.kind) << " income " << c.income;
  }
}

// Below $50,000 the tax is taken at the midpoint of the $50 bracket and rounded to whole
// dollars even with the rounding option off.
TEST_F(ScheduleTaxTest, BracketMidpointForEveryFilingStatus) {
  const TaxCase cases[] = {
      // 1 cent: midpoint $25 at the lowest rate.
      {'1', STATE_TAX, 'N', 1, 100},
      {'2', STATE_TAX, 'N', 1, 100},
      {'3', STATE_TAX, 'N', 1, 100},
      {'4', STATE_TAX, 'N', 1, 100},
      {'5', STATE_TAX, 'N', 1, 100},
      {'1', CITY_TAX, 'N', 1, 100},
      {'4', CITY_TAX, 'N', 1, 100},
      // 8,000.00 and 8,049.99 share the midpoint 8,025: 34,500 + 2,500 x 0.06 = 34,650.
      {'1', STATE_TAX, 'N', 800000, 34700},
      {'3', STATE_TAX, 'N', 804999, 34700},
      // 12,345.67: midpoint 12,325; 44,000 + 132,500 x 0.05 = 50,625.
      {'2', STATE_TAX, 'N', 1234567, 50600},
      {'5', STATE_TAX, 'N', 1234567, 50600},
      // 10,000: midpoint 10,025; 30,000 + 252,500 x 0.05 = 42,625.
      {'4', STATE_TAX, 'N', 1000000, 42600},
      // City: 17,600 + 2,500 x 0.027 = 17,667.5; 31,700 + 62,500 x 0.027 = 33,387.5;
      // 19,400 + 122,500 x 0.027 = 22,707.5. The half cent is cut before the dollar step.
      {'1', CITY_TAX, 'N', 800000, 17700},
      {'2', CITY_TAX, 'N', 1500000, 33400},
      {'5', CITY_TAX, 'N', 1500000, 33400},
      {'4', CITY_TAX, 'N', 1000000, 22700},
      {'3', CITY_TAX, 'N', 800000, 17700},
  };
  for (const TaxCase& c : cases) {
    EXPECT_EQ(taxFor(c), c.expected)
        << "status " << c.status << " kind " << char(c.kind) << " income " << c.income;
  }
  // The whole-dollar rounding below $50,000 must not leave the option switched on. Each call sets
  // 'N' first, so this sees what the last one left.
  EXPECT_EQ(test_.program().options.roundToDollars, 'N');
}

TEST_F(ScheduleTaxTest, NoScheduleWithoutAFilingStatus) {
  // $30,000 is taxable under a valid status, so a zero here comes from the status alone.
  for (char status : {' ', '\0', '6', '0'}) {
    EXPECT_EQ(taxFor({status, STATE_TAX, 'N', 3000000, 0}), 0) << int(status);
  }
}

TEST(RateScheduleFor, GroupsTheFilingStatuses) {
  // These compare pointers: statuses 1 and 3 share one table, as do 2 and 5, so the loops below
  // need only 1, 2 and 4.
  EXPECT_EQ(rateScheduleFor(STATE_TAX, '1'), rateScheduleFor(STATE_TAX, '3'));
  EXPECT_EQ(rateScheduleFor(CITY_TAX, '2'), rateScheduleFor(CITY_TAX, '5'));
  EXPECT_NE(rateScheduleFor(STATE_TAX, '1'), rateScheduleFor(STATE_TAX, '4'));
  EXPECT_NE(rateScheduleFor(STATE_TAX, '2'), rateScheduleFor(CITY_TAX, '2'));
  EXPECT_EQ(rateScheduleFor(CITY_TAX, 'X'), nullptr);
}

TEST(RateScheduleFor, EveryScheduleEndsWithTheSentinel) {
  for (TaxKind kind : {STATE_TAX, CITY_TAX}) {
    for (char status : {'1', '2', '4'}) {
      const RateScheduleRow& last = rateScheduleFor(kind, status)->back();
      EXPECT_EQ(last.threshold, -1);
      EXPECT_EQ(last.baseTax, 999999);
      EXPECT_EQ(last.rate, 9999.0f);
    }
  }
}

// Each base tax is the tax at its threshold from the rows before it, in whole dollars.
TEST(RateScheduleFor, BaseTaxesFollowFromTheRowsBefore) {
  for (TaxKind kind : {STATE_TAX, CITY_TAX}) {
    for (char status : {'1', '2', '4'}) {
      const RateSchedule& s = *rateScheduleFor(kind, status);
      EXPECT_EQ(s[0].threshold, 0);
      EXPECT_EQ(s[0].baseTax, 0);
      // Row 0 has no row before it and the last row is the sentinel, so both stay out of the
      // check.
      for (int i = 1; i + 1 < RATE_SCHEDULE_ROWS; ++i) {
        // For the single state schedule, row 1 starts at 550,000 and gives 0 + 550,000 x 0.04 =
        // 22,000.
        const double exact =
            s[i - 1].baseTax + double(s[i].threshold - s[i - 1].threshold) * double(s[i - 1].rate);
        EXPECT_EQ(s[i].baseTax, roundToWholeDollars(static_cast<Money>(std::llround(exact))))
            << char(kind) << status << " row " << i;
      }
    }
  }
}

TEST(FindScheduleRow, ThresholdStartsItsRowAndTheSentinelEndsTheSearch) {
  // A threshold belongs to the row it starts. An income past the last threshold stays on the last
  // real row, and a negative one gets the first row.
  const RateSchedule& schedule = *rateScheduleFor(STATE_TAX, '1');
  struct {
    Money income;
    Money threshold;
  } cases[] = {{0, 0},
               {549999, 0},
               {550000, 550000},
               {1299999, 1100000},
               {1300000, 1300000},
               {2000000000, 1300000},
               {-5, 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(findScheduleRow(schedule, c.income).threshold, c.threshold) << c.income;
  }
}

}  // namespace
}  // namespace nytax::testing
