/*
 * Checks how form 13 splits wages by days worked: days off and days outside the state are taken
 * from the total, and the remaining share is applied to the federal wages. The results go to the
 * wage lines of both the resident and the nonresident return, so the tests set the inputs, run
 * computeForm13 and look at all three forms where it matters.
 */
#include "calc/form_computations.h"
#include "calc/supporting_form_fixture.h"
#include "forms/form_lines.h"

namespace nytax::testing {
namespace {

constexpr int F13 = lines::it203b::TYPE;

class Form13Test : public SupportingFormTest {
 protected:
  void enterDays(int16_t days, int16_t off, int16_t outside) {
    setShort(F13, lines::it203b::total_days, days);
    setShort(F13, lines::it203b::weekend_days, off);
    setShort(F13, lines::it203b::days_worked_outside, outside);
  }
};

TEST_F(Form13Test, WagesAreAllocatedByTheDaysWorkedInTheState) {
  setMoney(F13, lines::it203b::federal_wages, 3000000);
  setShort(F13, lines::it203b::total_days, 260);
  setShort(F13, lines::it203b::weekend_days, 10);
  setShort(F13, lines::it203b::holidays, 5);
  setShort(F13, lines::it203b::sick_leave, 5);
  setShort(F13, lines::it203b::days_worked_outside, 60);

  // 260 - 20 = 240 days worked, less 60 outside leaves 180, and 180 / 240 is 7500 basis points.
  // Federal wages reach both returns in full; the allocated part goes to the New York column.
  computeForm13(program());

  EXPECT_EQ(shortAt(F13, lines::it203b::days_not_worked), 20);
  EXPECT_EQ(shortAt(F13, lines::it203b::days_worked), 240);
  EXPECT_EQ(shortAt(F13, lines::it203b::days_worked_in_state), 180);
  EXPECT_EQ(money(F13, lines::it203b::new_york_percentage), 7500);
  EXPECT_EQ(money(F13, lines::it203b::new_york_wages), 2250000);
  EXPECT_EQ(money(FORM_RESIDENT, lines::it201::wages), 3000000);
  EXPECT_EQ(money(FORM_NONRESIDENT, lines::it203::wages_federal), 3000000);
  EXPECT_EQ(money(FORM_NONRESIDENT, lines::it203::wages_new_york), 2250000);
}

// More days off than days, or more days outside than days worked: nothing is allocated.
TEST_F(Form13Test, CountsDoNotGoBelowZero) {
  setMoney(F13, lines::it203b::federal_wages, 3000000);
  // 100 - 120 stops at 0, and with no days worked the percentage has to be 0 as well, not a
  // division by zero.
  enterDays(100, 120, 0);
  computeForm13(program());
  EXPECT_EQ(shortAt(F13, lines::it203b::days_worked), 0);
  EXPECT_EQ(shortAt(F13, lines::it203b::days_worked_in_state), 0);
  EXPECT_EQ(money(F13, lines::it203b::new_york_percentage), 0);
  EXPECT_EQ(money(F13, lines::it203b::new_york_wages), 0);

  // Here the days worked stay at 100 and only the days in the state stop at 0.
  enterDays(100, 0, 150);
  computeForm13(program());
  EXPECT_EQ(shortAt(F13, lines::it203b::days_worked), 100);
  EXPECT_EQ(shortAt(F13, lines::it203b::days_worked_in_state), 0);
  EXPECT_EQ(money(F13, lines::it203b::new_york_wages), 0);
}

// The days off are summed in 16 bits, as the counts are stored.
TEST_F(Form13Test, DaysOffWrapInSixteenBits) {
  setMoney(F13, lines::it203b::federal_wages, 100000);
  setShort(F13, lines::it203b::total_days, 200);
  setShort(F13, lines::it203b::weekend_days, 32767);
  setShort(F13, lines::it203b::holidays, 32767);
  setShort(F13, lines::it203b::sick_leave, 2);  // 32767 + 32767 + 2 wraps to 0
  // A wider sum would be 65536 days off, leaving no days worked and no wages. With the wrapped 0
  // the whole 200 days count and the wages are allocated in full.
  computeForm13(program());
  EXPECT_EQ(shortAt(F13, lines::it203b::days_not_worked), 0);
  EXPECT_EQ(shortAt(F13, lines::it203b::days_worked), 200);
  EXPECT_EQ(money(F13, lines::it203b::new_york_wages), 100000);
}

}  // namespace
}  // namespace nytax::testing
