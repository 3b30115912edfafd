/*
 * Checks the state and city household credit lookups by filing status and adjusted gross income.
 * The state lookup returns a base and an amount per exemption, the city lookup a single amount.
 * Cases sit on a limit or one cent beside it, where a wrong comparison would show: 500000 still
 * gives 7500 for the state, but 750000 already gives the lower 1000 for the city.
 */
#include "calc/household_credits.h"

#include <gtest/gtest.h>

namespace nytax::testing {
namespace {

// The state tables include their limits.
TEST(StateHouseholdCredit, FirstRowWhoseLimitIsNotExceeded) {
  const struct {
    char status;
    Money agi;
    Money base;
    Money perExemption;
  } cases[] = {
      {'1', 0, 7500, 0},          {'1', 500000, 7500, 0},     {'1', 500001, 6000, 0},
      {'1', 750000, 4500, 0},     {'1', 2800000, 2000, 0},    {'1', 2800001, 0, 0},
      {'2', 500000, 7500, 1500},  {'4', 2000000, 4500, 1500}, {'5', 2000001, 5000, 1000},
      {'3', 2500000, 4000, 1000}, {'2', 2800000, 3500, 500},  {'2', 3200000, 1500, 500},
      {'2', 3200001, 0, 0},
  };
  // A higher income can have a higher base: 2000001 expects 5000 against 4500 at 2000000, while
  // the amount per exemption falls from 1500 to 1000.
  for (const auto& c : cases) {
    const HouseholdCredit credit = stateHouseholdCredit(c.status, c.agi);
    EXPECT_EQ(credit.base, c.base) << c.status << " " << c.agi;
    EXPECT_EQ(credit.perExemption, c.perExemption) << c.status << " " << c.agi;
  }
}

// The city tables test strictly below their limits.
TEST(CityHouseholdCredit, FirstRowBelowItsLimit) {
  const struct {
    char status;
    Money agi;
    Money amount;
  } cases[] = {
      {'1', 749999, 1500},  {'1', 750000, 1000},  {'1', 999999, 1000},  {'1', 1000000, 0},
      {'2', 1499999, 5000}, {'2', 1500000, 2500}, {'3', 1749999, 2500}, {'4', 1750000, 1500},
      {'5', 1999999, 1500}, {'5', 2000000, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(cityHouseholdCredit(c.status, c.agi), c.amount) << c.status << " " << c.agi;
  }
}

}  // namespace
}  // namespace nytax::testing
