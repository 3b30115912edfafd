#include "calc/deduction_rules.h"

#include <gtest/gtest.h>

#include "support/test_program.h"
#include "ui/program.h"

namespace nytax::testing {
namespace {

TEST(StandardDeduction, ByFilingStatus) {
  const struct {
    char status;
    bool dependent;
    Money amount;
  } cases[] = {{'1', true, 280000},  {'1', false, 600000}, {'2', false, 950000},
               {'2', true, 950000},  {'3', false, 475000}, {'4', false, 700000},
               {'5', false, 950000}, {' ', false, 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(standardDeduction(c.status, c.dependent), c.amount) << c.status << c.dependent;
  }
}

// An itemized total of 12,345.67: a tenth is 1,234.57, a fifth 2,469.13.
TEST(ItemizedReduction, BandsOfTheAdjustedGrossIncome) {
  constexpr Money total = 1234567;
  const struct {
    char status;
    Money agi;
    Money reduction;
  } cases[] = {
      {'1', 9999999, 0},        // below the threshold
      {'1', 10000000, 0},       // at it: no part of the phase-in yet
      {'1', 10250000, 6173},    // 5 % of the phase-in: 1,234.57 x 5 %
      {'1', 16000000, 123457},  // the phase-in is limited to $50,000
      {'2', 16000000, 0},
      {'2', 21000000, 24691},  // 20 % of the phase-in
      {'5', 21000000, 24691},
      {'3', 21000000, 123457},
      {'4', 16000000, 24691},
      {'1', 47499999, 123457},
      {'1', 47500000, 123457},  // the middle band starts with nothing
                                // added
      {'1', 50000000, 185186},  // 1,234.57 + half of it, 617.29 (617.285 rounded up)
      {'1', 52500000, 246914},  // twice the tenth
      {'1', 52500001, 246913},  // a flat fifth
      {' ', 60000000, 0},
  };
  TestProgram test;
  test.program().options.roundToDollars = 'N';
  for (const auto& c : cases) {
    EXPECT_EQ(itemizedReduction(test.program(), c.status, c.agi, total), c.reduction)
        << c.status << " " << c.agi;
  }
}

}  // namespace
}  // namespace nytax::testing
