/*
 * Covers computeForm6, which allocates wages by days and self-employment earnings by business
 * factors, then adds both before taking one exclusion and applying one rate. Typed amounts stay in
 * use where no allocation can be made. The tax and the earner's code are stored in the carry slot
 * named by the second argument. The tests keep their figures close to those for form 5, so that
 * the differences show: the combined base, the rounding of the allocation, and the side on which
 * each exclusion limit falls.
 */
#include "calc/form_computations.h"
#include "calc/supporting_form_fixture.h"
#include "forms/form_lines.h"
#include "support/case_name.h"

namespace nytax::testing {
namespace {

constexpr int F6 = lines::y203::TYPE;

class Form6Test : public SupportingFormTest {};

TEST_F(Form6Test, AllocatedWagesAndEarningsAreTaxedTogether) {
  setChar(F6, lines::y203::earner, 'B');
  setMoney(F6, lines::y203::wages_everywhere, 2000000);
  setShort(F6, lines::y203::total_days, 250);
  setShort(F6, lines::y203::weekend_days, 10);
  setShort(F6, lines::y203::days_worked_outside, 60);
  setMoney(F6, lines::y203::property_owned, 100000);
  setMoney(F6, lines::y203::payroll, 200000);
  setMoney(F6, lines::y203::property_owned_in_yonkers, 50000);
  setMoney(F6, lines::y203::payroll_in_yonkers, 50000);
  setMoney(F6, lines::y203::self_employment_earnings, 1000000);

  computeForm6(program(), 1);

  EXPECT_EQ(shortAt(F6, lines::y203::days_not_worked), 10);
  EXPECT_EQ(shortAt(F6, lines::y203::days_worked), 240);
  EXPECT_EQ(shortAt(F6, lines::y203::days_worked_in_yonkers), 180);
  // 250 - 10 - 60 leaves 180 of 240 days worked, which is 75.00 %.
  EXPECT_EQ(money(F6, lines::y203::percentage_worked_in_yonkers), 7500);
  EXPECT_EQ(money(F6, lines::y203::allocated_wages), 1500000);
  EXPECT_EQ(money(F6, lines::y203::property), 100000);
  EXPECT_EQ(money(F6, lines::y203::property_in_yonkers), 50000);
  EXPECT_EQ(money(F6, lines::y203::property_percentage), 5000);
  EXPECT_EQ(money(F6, lines::y203::payroll_percentage), 2500);
  EXPECT_EQ(money(F6, lines::y203::gross_receipts_percentage), 0);
  EXPECT_EQ(money(F6, lines::y203::percentage_sum), 7500);
  // 50.00 % and 25.00 % are averaged over the two factors that have a base, so the missing gross
  // receipts do not lower the result.
  EXPECT_EQ(money(F6, lines::y203::average_percentage), 3750);
  EXPECT_EQ(money(F6, lines::y203::allocated_earnings), 375000);
  EXPECT_EQ(money(F6, lines::y203::wages), 1500000);
  EXPECT_EQ(money(F6, lines::y203::self_employment), 375000);
  EXPECT_EQ(money(F6, lines::y203::total_earnings), 1875000);
  // The exclusion is chosen by the total of 1875000 and taken once, not separately for wages and
  // for self-employment.
  EXPECT_EQ(money(F6, lines::y203::earnings_exclusion), 200000);
  EXPECT_EQ(money(F6, lines::y203::taxable_earnings), 1675000);
  // 0.5 % of 1675000.
  EXPECT_EQ(money(F6, lines::y203::earnings_tax), 8375);
  const CarryBlock& carry = program().carry;
  EXPECT_EQ(carry.yonkersEarningsCode(1), 'B');
  EXPECT_EQ(carry.yonkersEarningsTax(1), 8375);
}

// The average enters the percentage step first: 16.32 % of 1000003 gives 163201 here.
TEST_F(Form6Test, AverageComesFirstInTheAllocationStep) {
  setMoney(F6, lines::y203::property_owned, 100000);
  setMoney(F6, lines::y203::property_owned_in_yonkers, 16320);
  setMoney(F6, lines::y203::self_employment_earnings, 1000003);
  computeForm6(program(), 2);
  EXPECT_EQ(money(F6, lines::y203::average_percentage), 1632);
  EXPECT_EQ(money(F6, lines::y203::allocated_earnings), 163201);
  EXPECT_EQ(money(F6, lines::y203::self_employment), 163201);
}

TEST_F(Form6Test, TypedAmountsStandWithoutAnAllocation) {
  setMoney(F6, lines::y203::wages, 700000);
  setMoney(F6, lines::y203::self_employment, 400000);
  // There are wages to allocate but no days, so the allocated line is 0 and the typed 700000 is
  // taxed.
  setMoney(F6, lines::y203::wages_everywhere, 2000000);
  // A negative base gives no usable average, so the typed 400000 stays. The total of 1100000 less
  // 200000 leaves 900000, taxed at 0.5 %.
  setMoney(F6, lines::y203::property_owned, -5);
  setMoney(F6, lines::y203::self_employment_earnings, 1000000);
  computeForm6(program(), 1);
  EXPECT_EQ(money(F6, lines::y203::allocated_wages), 0);
  EXPECT_EQ(money(F6, lines::y203::average_percentage), 0);
  EXPECT_EQ(money(F6, lines::y203::total_earnings), 1100000);
  EXPECT_EQ(money(F6, lines::y203::taxable_earnings), 900000);
  EXPECT_EQ(money(F6, lines::y203::earnings_tax), 4500);
}

// The form 5 tests define a struct of the same name in the same outer namespace. The unnamed
// namespace keeps the two apart, and moving either out of it would give the program two
// definitions of one type.
struct ExclusionCase {
  const char* name;
  Money earnings;
  Money exclusion;
};

class Form6ExclusionTest : public Form6Test, public ::testing::WithParamInterface<ExclusionCase> {};

// An amount equal to a limit keeps the larger exclusion, the reverse of form 5: 1000000 still has
// 300000 taken off, and one cent more has 200000. Above 3000000 nothing is taken off.
TEST_P(Form6ExclusionTest, EachLimitBelongsToTheHigherExclusion) {
  setMoney(F6, lines::y203::wages, GetParam().earnings);
  computeForm6(program(), 1);
  EXPECT_EQ(money(F6, lines::y203::earnings_exclusion), GetParam().exclusion);
  EXPECT_EQ(money(F6, lines::y203::taxable_earnings), GetParam().earnings - GetParam().exclusion);
}

INSTANTIATE_TEST_SUITE_P(Limits, Form6ExclusionTest,
                         ::testing::Values(ExclusionCase{"Earnings10000", 1000000, 300000},
                                           ExclusionCase{"Earnings10000_01", 1000001, 200000},
                                           ExclusionCase{"Earnings20000", 2000000, 200000},
                                           ExclusionCase{"Earnings20000_01", 2000001, 100000},
                                           ExclusionCase{"Earnings30000", 3000000, 100000},
                                           ExclusionCase{"Earnings30000_01", 3000001, 0}),
                         CaseName());

}  // namespace
}  // namespace nytax::testing
