/*
 * Checks computeForm3 from entered lines to computed ones: each test fills form lines, runs the
 * computation on the fixture's program, then reads back the lines and the carry block. Preferences
 * are summed in two columns and reduced by their deductions. The second column alone goes on
 * through the specific deduction, the credits and the other reductions to the state and city
 * taxes. Entries have to be in place before the call, and a later change counts only after another
 * call.
 */
#include "calc/form_computations.h"
#include "calc/supporting_form_fixture.h"
#include "forms/form_lines.h"
#include "support/case_name.h"

namespace nytax::testing {
namespace {

constexpr int F3 = lines::it220::TYPE;

class Form3Test : public SupportingFormTest {
 protected:
  // Both columns of preference items and deductions; the second column's base is 1000000
  // before the specific deduction, the first column's ends below zero.
  void enterItems() {
    setMoney(F3, lines::it220::accelerated_depreciation_federal, 300000);
    setMoney(F3, lines::it220::leased_property_depreciation_federal, 50000);
    setMoney(F3, lines::it220::exempt_income_preferences_federal, 400000);
    // The next three amounts give the subtotal of 1500000, and the other preferences raise it to
    // 1600000. Deductions of 200000, 300000 and 100000 then leave 1000000.
    setMoney(F3, lines::it220::accelerated_depreciation_new_york, 1000000);
    setMoney(F3, lines::it220::leased_property_depreciation_new_york, 200000);
    setMoney(F3, lines::it220::pollution_control_amortization_new_york, 300000);
    setMoney(F3, lines::it220::other_preferences_new_york, 100000);
    setMoney(F3, lines::it220::exempt_income_preferences_new_york, 100000);
    // Comes off after the specific deduction, turning 500000 into a taxable income of 400000.
    setMoney(F3, lines::it220::other_reductions, 100000);
  }
};

TEST_F(Form3Test, ColumnsDeductionsAndTaxes) {
  enterItems();
  // The city tax depends on this mark; the status cases leave it out and expect 0.
  setChar(FORM_RESIDENT, lines::it201::city_resident, 'Y');

  computeForm3(program());

  EXPECT_EQ(charAt(F3, lines::it220::filed_by_individual), 'X');
  EXPECT_EQ(charAt(F3, lines::it220::filed_by_estate_or_trust), ' ');
  EXPECT_EQ(money(F3, lines::it220::preference_subtotal_federal), 350000);
  EXPECT_EQ(money(F3, lines::it220::preference_subtotal_new_york), 1500000);
  EXPECT_EQ(money(F3, lines::it220::total_preferences_federal), 350000);
  EXPECT_EQ(money(F3, lines::it220::total_preferences_new_york), 1600000);
  EXPECT_EQ(money(F3, lines::it220::line2_deduction_federal), 50000);
  EXPECT_EQ(money(F3, lines::it220::line2_deduction_new_york), 200000);
  EXPECT_EQ(money(F3, lines::it220::line3_deduction_new_york), 300000);
  // The exempt income of 400000 counts as a deduction here without ever entering the preference
  // total, so the deductions are 50000 + 400000.
  EXPECT_EQ(money(F3, lines::it220::total_deductions_federal), 450000);
  EXPECT_EQ(money(F3, lines::it220::total_deductions_new_york), 600000);
  // 350000 less 450000 would be negative, so the line stops at 0.
  EXPECT_EQ(money(F3, lines::it220::preferences_less_deductions_federal), 0);
  EXPECT_EQ(money(F3, lines::it220::preferences_less_deductions_new_york), 1000000);
  EXPECT_EQ(money(F3, lines::it220::specific_deduction), 500000);
  EXPECT_EQ(money(F3, lines::it220::after_specific_deduction), 500000);
  EXPECT_EQ(money(F3, lines::it220::tax_after_credits), 0);
  EXPECT_EQ(money(F3, lines::it220::minimum_taxable_income), 400000);
  // The state rate works out at 6 % of 400000, and the city rate at 2.5 % of the same base.
  EXPECT_EQ(money(F3, lines::it220::minimum_tax), 24000);
  EXPECT_EQ(money(F3, lines::it220::city_minimum_tax), 10000);
  EXPECT_EQ(program().carry.minimumTaxState(), 24000);
  EXPECT_EQ(program().carry.minimumTaxCity(), 10000);
}

struct StatusCase {
  const char* name;
  char status;
  Money deduction;
  Money stateTax;
};

class Form3StatusTest : public Form3Test, public ::testing::WithParamInterface<StatusCase> {};

// Status '3' halves the deduction: 1000000 - 250000 - 100000 leaves 650000, and 6 % of that is
// 39000. The other statuses keep 500000 and so the tax of 24000.
TEST_P(Form3StatusTest, MarriedFilingSeparatelyHasTheSmallerDeductionAndNoCityTaxOutside) {
  enterItems();
  setChar(FORM_RESIDENT, lines::it201::filing_status, GetParam().status);
  // The leftover amount makes a stale line visible: a 0 afterwards shows that the computation
  // wrote the line instead of skipping it.
  setMoney(F3, lines::it220::city_minimum_tax, 777);  // no city tax for a nonresident of the city

  computeForm3(program());

  EXPECT_EQ(money(F3, lines::it220::specific_deduction), GetParam().deduction);
  EXPECT_EQ(money(F3, lines::it220::minimum_tax), GetParam().stateTax);
  EXPECT_EQ(money(F3, lines::it220::city_minimum_tax), 0);
  EXPECT_EQ(program().carry.minimumTaxCity(), 0);
}

INSTANTIATE_TEST_SUITE_P(Statuses, Form3StatusTest,
                         ::testing::Values(StatusCase{"Single", '1', 500000, 24000},
                                           StatusCase{"MarriedFilingJointly", '2', 500000, 24000},
                                           StatusCase{"MarriedFilingSeparately", '3', 250000,
                                                      39000},
                                           StatusCase{"HeadOfHousehold", '4', 500000, 24000},
                                           StatusCase{"QualifyingWidow", '5', 500000, 24000}),
                         CaseName());

// The base reduction: form 1's credits less those form 2 carried, not below zero.
TEST_F(Form3Test, CreditsBeyondForm2ReduceTheBase) {
  setMoney(F3, lines::it220::accelerated_depreciation_new_york, 1500000);
  setMoney(FORM_RESIDENT, lines::it201::other_credits, 200000);
  setMoney(FORM_RESIDENT, lines::it201::total_credits, 30000);
  CarryBlock& carry = program().carry;
  // The five attached credits add up to 36000, so the reduction is 200000 - 30000 - 36000 =
  // 134000.
  carry.setAttachedOtherStateCredit(10000);
  carry.setAttachedAccumulationCredit(20000);
  carry.setAttachedInvestmentCredit(1000);
  carry.setAttachedMortgageRecordingCredit(2000);
  carry.setAttachedOtherCredits(3000);

  computeForm3(program());
  EXPECT_EQ(money(F3, lines::it220::tax_after_credits), 134000);
  EXPECT_EQ(money(F3, lines::it220::after_tax_after_credits), 866000);  // 1500000 - 500000 - 134000

  // The same sum is now -66000 and is held at 0. The second run must also replace the 134000 left
  // on the line by the first.
  setMoney(FORM_RESIDENT, lines::it201::other_credits, 0);
  computeForm3(program());
  EXPECT_EQ(money(F3, lines::it220::tax_after_credits), 0);
  EXPECT_EQ(money(F3, lines::it220::after_tax_after_credits), 1000000);
}

}  // namespace
}  // namespace nytax::testing
