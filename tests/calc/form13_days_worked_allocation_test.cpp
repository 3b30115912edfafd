#include "calc/form_computations.h"
#include "calc/supporting_form_fixture.h"

namespace nytax::testing {
namespace {

constexpr int F13 = 13;

class Form13Test : public SupportingFormTest {
 protected:
  void enterDays(int16_t days, int16_t off, int16_t outside) {
    setShort(F13, 1, days);
    setShort(F13, 2, off);
    setShort(F13, 9, outside);
  }
};

TEST_F(Form13Test, WagesAreAllocatedByTheDaysWorkedInTheState) {
  setMoney(F13, 0, 3000000);
  setShort(F13, 1, 260);
  setShort(F13, 2, 10);
  setShort(F13, 3, 5);
  setShort(F13, 4, 5);
  setShort(F13, 9, 60);

  computeForm13(program());

  EXPECT_EQ(shortAt(F13, 7), 20);
  EXPECT_EQ(shortAt(F13, 8), 240);
  EXPECT_EQ(shortAt(F13, 10), 180);
  EXPECT_EQ(money(F13, 11), 7500);
  EXPECT_EQ(money(F13, 12), 2250000);
  EXPECT_EQ(money(FORM_RESIDENT, 23), 3000000);
  EXPECT_EQ(money(FORM_NONRESIDENT, 26), 3000000);
  EXPECT_EQ(money(FORM_NONRESIDENT, 27), 2250000);
}

// More days off than days, or more days outside than days worked: nothing is allocated.
TEST_F(Form13Test, CountsDoNotGoBelowZero) {
  setMoney(F13, 0, 3000000);
  enterDays(100, 120, 0);
  computeForm13(program());
  EXPECT_EQ(shortAt(F13, 8), 0);
  EXPECT_EQ(shortAt(F13, 10), 0);
  EXPECT_EQ(money(F13, 11), 0);
  EXPECT_EQ(money(F13, 12), 0);

  enterDays(100, 0, 150);
  computeForm13(program());
  EXPECT_EQ(shortAt(F13, 8), 100);
  EXPECT_EQ(shortAt(F13, 10), 0);
  EXPECT_EQ(money(F13, 12), 0);
}

// The days off are summed in 16 bits, as the counts are stored.
TEST_F(Form13Test, DaysOffWrapInSixteenBits) {
  setMoney(F13, 0, 100000);
  setShort(F13, 1, 200);
  setShort(F13, 2, 32767);
  setShort(F13, 3, 32767);
  setShort(F13, 4, 2);  // 32767 + 32767 + 2 wraps to 0
  computeForm13(program());
  EXPECT_EQ(shortAt(F13, 7), 0);
  EXPECT_EQ(shortAt(F13, 8), 200);
  EXPECT_EQ(money(F13, 12), 100000);
}

}  // namespace
}  // namespace nytax::testing
