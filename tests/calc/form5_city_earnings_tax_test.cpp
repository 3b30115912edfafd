/*
 * Covers computeForm5, which taxes one earner's wages and self-employment earnings separately.
 * Each amount comes from an allocation, by days worked or by the average of the business factors,
 * and falls back on the typed figure when there is nothing to allocate by. An exclusion is taken
 * from each before its own rate applies, and the two taxes are added. The result and the earner's
 * code go to the carry slot chosen by the second argument, so the tests look at the slot as well
 * as the lines.
 */
#include "calc/form_computations.h"
#include "calc/supporting_form_fixture.h"
#include "forms/form_lines.h"
#include "support/case_name.h"

namespace nytax::testing {
namespace {

constexpr int F5 = lines::nyc203::TYPE;

class Form5Test : public SupportingFormTest {};

TEST_F(Form5Test, AllocatedWagesAndEarningsAreTaxedAtTheirRates) {
  setChar(F5, lines::nyc203::earner, 'A');
  setMoney(F5, lines::nyc203::wages_everywhere, 2000000);
  setShort(F5, lines::nyc203::total_days, 250);
  setShort(F5, lines::nyc203::weekend_days, 10);
  setShort(F5, lines::nyc203::days_worked_outside, 60);
  setMoney(F5, lines::nyc203::property_owned, 100000);         // property
  setMoney(F5, lines::nyc203::payroll, 200000);                // payroll
  setMoney(F5, lines::nyc203::property_owned_in_city, 50000);  // property in the city
  setMoney(F5, lines::nyc203::payroll_in_city, 50000);         // payroll in the city
  setMoney(F5, lines::nyc203::self_employment_earnings, 1000000);
  // Slot 1 is filled beforehand to show that a run for slot 2 leaves the other earner's figures
  // alone.
  program().carry.setCityEarningsCode(1, 'Z');
  program().carry.setCityEarningsTax(1, 111);

  computeForm5(program(), 2);

  EXPECT_EQ(shortAt(F5, lines::nyc203::days_not_worked), 10);
  EXPECT_EQ(shortAt(F5, lines::nyc203::days_worked), 240);
  EXPECT_EQ(shortAt(F5, lines::nyc203::days_worked_in_city), 180);
  // 250 days less 10 leaves 240, and 60 outside leaves 180 in the city. 180 / 240 is 75.00 %,
  // stored as 7500, and gives 1500000 of the 2000000 in wages.
  EXPECT_EQ(money(F5, lines::nyc203::percentage_worked_in_city), 7500);
  EXPECT_EQ(money(F5, lines::nyc203::allocated_wages), 1500000);
  EXPECT_EQ(money(F5, lines::nyc203::property), 100000);
  EXPECT_EQ(money(F5, lines::nyc203::property_in_city), 50000);
  EXPECT_EQ(money(F5, lines::nyc203::property_percentage), 5000);
  EXPECT_EQ(money(F5, lines::nyc203::payroll_percentage), 2500);
  EXPECT_EQ(money(F5, lines::nyc203::gross_receipts_percentage), 0);
  EXPECT_EQ(money(F5, lines::nyc203::percentage_sum), 7500);
  // The sum is halved because only property and payroll have a base. Gross receipts have none and
  // do not count as a third factor, which would have given 2500.
  EXPECT_EQ(money(F5, lines::nyc203::average_percentage), 3750);
  EXPECT_EQ(money(F5, lines::nyc203::allocated_earnings), 375000);
  EXPECT_EQ(money(F5, lines::nyc203::wages), 1500000);
  EXPECT_EQ(money(F5, lines::nyc203::wages_exclusion), 200000);
  EXPECT_EQ(money(F5, lines::nyc203::taxable_wages), 1300000);
  // 0.45 % of 1300000 is 5850.
  EXPECT_EQ(money(F5, lines::nyc203::wages_tax), 5850);
  EXPECT_EQ(money(F5, lines::nyc203::self_employment), 375000);
  EXPECT_EQ(money(F5, lines::nyc203::self_employment_exclusion), 300000);
  EXPECT_EQ(money(F5, lines::nyc203::taxable_self_employment), 75000);
  // 0.65 % of 75000 is 487.5, which rounds up to 488. The total of 6338 is the sum of the two
  // rounded taxes.
  EXPECT_EQ(money(F5, lines::nyc203::self_employment_tax), 488);
  EXPECT_EQ(money(F5, lines::nyc203::earnings_tax), 6338);
  const CarryBlock& carry = program().carry;
  EXPECT_EQ(carry.cityEarningsCode(2), 'A');
  EXPECT_EQ(carry.cityEarningsTax(2), 6338);
  EXPECT_EQ(carry.cityEarningsCode(1), 'Z');
  EXPECT_EQ(carry.cityEarningsTax(1), 111);
}

// Without days worked or allocation factors the typed amounts stand: more days off than
// days gives no days, and factors of 0 or less give an average of 0.
TEST_F(Form5Test, TypedAmountsStandWithoutAnAllocation) {
  // These typed figures must survive although wages and earnings to allocate are entered below as
  // well. Writing the allocated 0 over them would lose the tax.
  setMoney(F5, lines::nyc203::wages, 1234500);
  setMoney(F5, lines::nyc203::self_employment, 500000);
  setMoney(F5, lines::nyc203::wages_everywhere, 2000000);
  setShort(F5, lines::nyc203::total_days, 10);
  setShort(F5, lines::nyc203::weekend_days, 20);
  setMoney(F5, lines::nyc203::property_owned, -100);
  setMoney(F5, lines::nyc203::property_owned_in_city, 100);
  setMoney(F5, lines::nyc203::self_employment_earnings, 1000000);

  computeForm5(program(), 1);

  EXPECT_EQ(shortAt(F5, lines::nyc203::days_worked), 0);
  EXPECT_EQ(shortAt(F5, lines::nyc203::days_worked_in_city), 0);
  EXPECT_EQ(money(F5, lines::nyc203::percentage_worked_in_city), 0);
  EXPECT_EQ(money(F5, lines::nyc203::allocated_wages), 0);
  // 100 over -100 gives -100.00 %. The factor line keeps its sign, and only the average is held at
  // 0.
  EXPECT_EQ(money(F5, lines::nyc203::property_percentage), -10000);
  EXPECT_EQ(money(F5, lines::nyc203::average_percentage), 0);
  EXPECT_EQ(money(F5, lines::nyc203::allocated_earnings), 0);
  EXPECT_EQ(money(F5, lines::nyc203::wages), 1234500);
  EXPECT_EQ(money(F5, lines::nyc203::self_employment), 500000);
  // 1234500 less the exclusion of 200000 is 1034500, and 0.45 % of that is 4655.25, rounded to
  // 4655.
  EXPECT_EQ(money(F5, lines::nyc203::wages_tax), 4655);
  EXPECT_EQ(money(F5, lines::nyc203::self_employment_tax), 1300);
  EXPECT_EQ(money(F5, lines::nyc203::earnings_tax), 5955);
  EXPECT_EQ(program().carry.cityEarningsTax(1), 5955);
}

// The average enters the percentage step second: 1000003 x 16.32 % gives 163200 here
// (form 6 passes the operands the other way round and gets 163201).
TEST_F(Form5Test, EarningsComeFirstInTheAllocationStep) {
  setMoney(F5, lines::nyc203::property_owned, 100000);
  // With property as the only factor, the average equals its 16.32 %. The exact product is
  // 163200.4896, close enough to a half for the order of the operands to change the rounded
  // result.
  setMoney(F5, lines::nyc203::property_owned_in_city, 16320);
  setMoney(F5, lines::nyc203::self_employment_earnings, 1000003);
  computeForm5(program(), 1);
  EXPECT_EQ(money(F5, lines::nyc203::average_percentage), 1632);
  EXPECT_EQ(money(F5, lines::nyc203::allocated_earnings), 163200);
  EXPECT_EQ(money(F5, lines::nyc203::self_employment), 163200);
}

struct ExclusionCase {
  const char* name;
  Money wages;
  Money exclusion;
};

class Form5ExclusionTest : public Form5Test, public ::testing::WithParamInterface<ExclusionCase> {};

// An amount equal to a limit already takes the smaller exclusion: 999999 has 300000 taken off, but
// 1000000 only 200000. No days are entered, so the typed wages reach the exclusion unchanged.
TEST_P(Form5ExclusionTest, EachLimitBelongsToTheLowerExclusion) {
  setMoney(F5, lines::nyc203::wages, GetParam().wages);
  computeForm5(program(), 1);
  EXPECT_EQ(money(F5, lines::nyc203::wages_exclusion), GetParam().exclusion);
  EXPECT_EQ(money(F5, lines::nyc203::taxable_wages), GetParam().wages - GetParam().exclusion);
}

INSTANTIATE_TEST_SUITE_P(Limits, Form5ExclusionTest,
                         ::testing::Values(ExclusionCase{"Wages9999_99", 999999, 300000},
                                           ExclusionCase{"Wages10000", 1000000, 200000},
                                           ExclusionCase{"Wages19999_99", 1999999, 200000},
                                           ExclusionCase{"Wages20000", 2000000, 100000},
                                           ExclusionCase{"Wages29999_99", 2999999, 100000},
                                           ExclusionCase{"Wages30000", 3000000, 0},
                                           ExclusionCase{"Wages30000_01", 3000001, 0}),
                         CaseName());

// 250000 less 300000 would be negative, so the taxable line stops at 0. The limit cases expect the
// plain difference and could not hold this one.
TEST_F(Form5Test, WagesBelowTheExclusionAreNotTaxed) {
  setMoney(F5, lines::nyc203::wages, 250000);
  computeForm5(program(), 1);
  EXPECT_EQ(money(F5, lines::nyc203::taxable_wages), 0);
  EXPECT_EQ(money(F5, lines::nyc203::wages_tax), 0);
}

}  // namespace
}  // namespace nytax::testing
