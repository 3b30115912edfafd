#include "calc/form_computations.h"
#include "calc/supporting_form_fixture.h"

namespace nytax::testing {
namespace {

constexpr int F6 = 6;

class Form6Test : public SupportingFormTest {};

TEST_F(Form6Test, AllocatedWagesAndEarningsAreTaxedTogether) {
  setChar(F6, 0, 'B');
  setMoney(F6, 24, 2000000);
  setShort(F6, 25, 250);
  setShort(F6, 26, 10);
  setShort(F6, 33, 60);
  setMoney(F6, 37, 100000);
  setMoney(F6, 41, 200000);
  setMoney(F6, 43, 50000);
  setMoney(F6, 48, 50000);
  setMoney(F6, 54, 1000000);

  computeForm6(program(), 1);

  EXPECT_EQ(shortAt(F6, 31), 10);
  EXPECT_EQ(shortAt(F6, 32), 240);
  EXPECT_EQ(shortAt(F6, 34), 180);
  EXPECT_EQ(money(F6, 35), 7500);
  EXPECT_EQ(money(F6, 36), 1500000);
  EXPECT_EQ(money(F6, 40), 100000);
  EXPECT_EQ(money(F6, 46), 50000);
  EXPECT_EQ(money(F6, 47), 5000);
  EXPECT_EQ(money(F6, 49), 2500);
  EXPECT_EQ(money(F6, 51), 0);
  EXPECT_EQ(money(F6, 52), 7500);
  EXPECT_EQ(money(F6, 53), 3750);
  EXPECT_EQ(money(F6, 55), 375000);
  EXPECT_EQ(money(F6, 18), 1500000);
  EXPECT_EQ(money(F6, 19), 375000);
  EXPECT_EQ(money(F6, 20), 1875000);
  EXPECT_EQ(money(F6, 21), 200000);
  EXPECT_EQ(money(F6, 22), 1675000);
  EXPECT_EQ(money(F6, 23), 8375);
  const CarryBlock& carry = program().carry;
  EXPECT_EQ(carry.yonkersEarningsCode(1), 'B');
  EXPECT_EQ(carry.yonkersEarningsTax(1), 8375);
}

// The average enters the percentage step first: 16.32 % of 1000003 gives 163201 here.
TEST_F(Form6Test, AverageComesFirstInTheAllocationStep) {
  setMoney(F6, 37, 100000);
  setMoney(F6, 43, 16320);
  setMoney(F6, 54, 1000003);
  computeForm6(program(), 2);
  EXPECT_EQ(money(F6, 53), 1632);
  EXPECT_EQ(money(F6, 55), 163201);
  EXPECT_EQ(money(F6, 19), 163201);
}

TEST_F(Form6Test, TypedAmountsStandWithoutAnAllocation) {
  setMoney(F6, 18, 700000);
  setMoney(F6, 19, 400000);
  setMoney(F6, 24, 2000000);
  setMoney(F6, 37, -5);
  setMoney(F6, 54, 1000000);
  computeForm6(program(), 1);
  EXPECT_EQ(money(F6, 36), 0);
  EXPECT_EQ(money(F6, 53), 0);
  EXPECT_EQ(money(F6, 20), 1100000);
  EXPECT_EQ(money(F6, 22), 900000);
  EXPECT_EQ(money(F6, 23), 4500);
}

struct ExclusionCase {
  Money earnings;
  Money exclusion;
};

class Form6ExclusionTest : public Form6Test, public ::testing::WithParamInterface<ExclusionCase> {};

TEST_P(Form6ExclusionTest, EachLimitBelongsToTheHigherExclusion) {
  setMoney(F6, 18, GetParam().earnings);
  computeForm6(program(), 1);
  EXPECT_EQ(money(F6, 21), GetParam().exclusion);
  EXPECT_EQ(money(F6, 22), GetParam().earnings - GetParam().exclusion);
}

INSTANTIATE_TEST_SUITE_P(
    Limits, Form6ExclusionTest,
    ::testing::Values(ExclusionCase{1000000, 300000}, ExclusionCase{1000001, 200000},
                      ExclusionCase{2000000, 200000}, ExclusionCase{2000001, 100000},
                      ExclusionCase{3000000, 100000}, ExclusionCase{3000001, 0}));

}  // namespace
}  // namespace nytax::testing
