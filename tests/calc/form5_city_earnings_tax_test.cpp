#include "calc/form_computations.h"
#include "calc/supporting_form_fixture.h"

namespace nytax::testing {
namespace {

constexpr int F5 = 5;

class Form5Test : public SupportingFormTest {};

TEST_F(Form5Test, AllocatedWagesAndEarningsAreTaxedAtTheirRates) {
  setChar(F5, 0, 'A');
  setMoney(F5, 27, 2000000);
  setShort(F5, 28, 250);
  setShort(F5, 29, 10);
  setShort(F5, 36, 60);
  setMoney(F5, 40, 100000);  // property
  setMoney(F5, 44, 200000);  // payroll
  setMoney(F5, 46, 50000);   // property in the city
  setMoney(F5, 51, 50000);   // payroll in the city
  setMoney(F5, 57, 1000000);
  program().carry.setCityEarningsCode(1, 'Z');
  program().carry.setCityEarningsTax(1, 111);

  computeForm5(program(), 2);

  EXPECT_EQ(shortAt(F5, 34), 10);
  EXPECT_EQ(shortAt(F5, 35), 240);
  EXPECT_EQ(shortAt(F5, 37), 180);
  EXPECT_EQ(money(F5, 38), 7500);
  EXPECT_EQ(money(F5, 39), 1500000);
  EXPECT_EQ(money(F5, 43), 100000);
  EXPECT_EQ(money(F5, 49), 50000);
  EXPECT_EQ(money(F5, 50), 5000);
  EXPECT_EQ(money(F5, 52), 2500);
  EXPECT_EQ(money(F5, 54), 0);
  EXPECT_EQ(money(F5, 55), 7500);
  EXPECT_EQ(money(F5, 56), 3750);
  EXPECT_EQ(money(F5, 58), 375000);
  EXPECT_EQ(money(F5, 18), 1500000);
  EXPECT_EQ(money(F5, 19), 200000);
  EXPECT_EQ(money(F5, 20), 1300000);
  EXPECT_EQ(money(F5, 21), 5850);
  EXPECT_EQ(money(F5, 22), 375000);
  EXPECT_EQ(money(F5, 23), 300000);
  EXPECT_EQ(money(F5, 24), 75000);
  EXPECT_EQ(money(F5, 25), 488);
  EXPECT_EQ(money(F5, 26), 6338);
  const CarryBlock& carry = program().carry;
  EXPECT_EQ(carry.cityEarningsCode(2), 'A');
  EXPECT_EQ(carry.cityEarningsTax(2), 6338);
  EXPECT_EQ(carry.cityEarningsCode(1), 'Z');
  EXPECT_EQ(carry.cityEarningsTax(1), 111);
}

// Without days worked or allocation factors the typed amounts stand: more days off than
// days gives no days, and factors of 0 or less give an average of 0.
TEST_F(Form5Test, TypedAmountsStandWithoutAnAllocation) {
  setMoney(F5, 18, 1234500);
  setMoney(F5, 22, 500000);
  setMoney(F5, 27, 2000000);
  setShort(F5, 28, 10);
  setShort(F5, 29, 20);
  setMoney(F5, 40, -100);
  setMoney(F5, 46, 100);
  setMoney(F5, 57, 1000000);

  computeForm5(program(), 1);

  EXPECT_EQ(shortAt(F5, 35), 0);
  EXPECT_EQ(shortAt(F5, 37), 0);
  EXPECT_EQ(money(F5, 38), 0);
  EXPECT_EQ(money(F5, 39), 0);
  EXPECT_EQ(money(F5, 50), -10000);
  EXPECT_EQ(money(F5, 56), 0);
  EXPECT_EQ(money(F5, 58), 0);
  EXPECT_EQ(money(F5, 18), 1234500);
  EXPECT_EQ(money(F5, 22), 500000);
  EXPECT_EQ(money(F5, 21), 4655);
  EXPECT_EQ(money(F5, 25), 1300);
  EXPECT_EQ(money(F5, 26), 5955);
  EXPECT_EQ(program().carry.cityEarningsTax(1), 5955);
}

// The average enters the percentage step second: 1000003 x 16.32 % gives 163200 here
// (form 6 passes the operands the other way round and gets 163201).
TEST_F(Form5Test, EarningsComeFirstInTheAllocationStep) {
  setMoney(F5, 40, 100000);
  setMoney(F5, 46, 16320);
  setMoney(F5, 57, 1000003);
  computeForm5(program(), 1);
  EXPECT_EQ(money(F5, 56), 1632);
  EXPECT_EQ(money(F5, 58), 163200);
  EXPECT_EQ(money(F5, 22), 163200);
}

struct ExclusionCase {
  Money wages;
  Money exclusion;
};

class Form5ExclusionTest : public Form5Test, public ::testing::WithParamInterface<ExclusionCase> {};

TEST_P(Form5ExclusionTest, EachLimitBelongsToTheLowerExclusion) {
  setMoney(F5, 18, GetParam().wages);
  computeForm5(program(), 1);
  EXPECT_EQ(money(F5, 19), GetParam().exclusion);
  EXPECT_EQ(money(F5, 20), GetParam().wages - GetParam().exclusion);
}

INSTANTIATE_TEST_SUITE_P(Limits, Form5ExclusionTest,
                         ::testing::Values(ExclusionCase{999999, 300000},
                                           ExclusionCase{1000000, 200000},
                                           ExclusionCase{1999999, 200000},
                                           ExclusionCase{2000000, 100000},
                                           ExclusionCase{2999999, 100000},
                                           ExclusionCase{3000000, 0}, ExclusionCase{3000001, 0}));

TEST_F(Form5Test, WagesBelowTheExclusionAreNotTaxed) {
  setMoney(F5, 18, 250000);
  computeForm5(program(), 1);
  EXPECT_EQ(money(F5, 20), 0);
  EXPECT_EQ(money(F5, 21), 0);
}

}  // namespace
}  // namespace nytax::testing
