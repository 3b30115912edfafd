/*
 * Tests computeForm9, which works out the credit for tax paid to another state and, if there is
 * one, to a locality there. The main form supplies the federal column and the tax, while the
 * form's own entries supply the other state's column. The ratio of the two incomes limits how much
 * of the tax can be credited. The local part reuses that limit, adds earlier years and takes off a
 * credit already refunded. Both credits reach the carry block as one sum, with any shortfall of
 * the local part carried beside it as excess.
 */
#include "calc/form_computations.h"
#include "calc/supporting_form_fixture.h"
#include "forms/form_lines.h"
#include "support/case_name.h"

namespace nytax::testing {
namespace {

constexpr int F9 = lines::it112r::TYPE;

class Form9Test : public SupportingFormTest {
 protected:
  // Status '2', federal income 2100000 (household-credit base 5000), tax 150000; 40.00 % of
  // the income is taxed by the other state.
  void enterReturn() {
    setChar(FORM_RESIDENT, lines::it201::filing_status, '2');
    setMoney(FORM_RESIDENT, lines::it201::wages, 1500000);
    setMoney(FORM_RESIDENT, lines::it201::taxable_interest, 100000);
    setMoney(FORM_RESIDENT, lines::it201::other_income, 7);
    setMoney(FORM_RESIDENT, lines::it201::federal_adjustments, 9);
    // Does not equal the sum of the items above, so the tests can tell that the form copies this
    // line and does not add up the column itself.
    setMoney(FORM_RESIDENT, lines::it201::federal_adjusted_gross_income, 2100000);
    setMoney(FORM_RESIDENT, lines::it201::other_state_bond_interest, 20000);
    setMoney(FORM_RESIDENT, lines::it201::other_additions, 30000);
    setMoney(FORM_RESIDENT, lines::it201::total_subtractions, 10000);
    setMoney(FORM_RESIDENT, lines::it201::state_tax, 150000);
    setMoney(FORM_RESIDENT, lines::it201::care_credit, 5000);
    setMoney(F9, lines::it112r::wages_other_state, 800000);
    setMoney(F9, lines::it112r::taxable_interest_other_state, 50000);
    setMoney(F9, lines::it112r::adjustments_other_state, 50000);
    // These two adjustments bring the incomes to 2200000 and 880000, which makes the share exactly
    // 40.00 %.
    setMoney(F9, lines::it112r::other_adjustments_federal, 60000);
    setMoney(F9, lines::it112r::other_adjustments_other_state, 80000);
    // Above the limit of 56000, so the limit and not the tax paid decides the state credit.
    setMoney(F9, lines::it112r::other_state_tax_paid, 60000);
  }
  // A tax paid to a city of the other state.
  void enterLocalTax(Money credit) {
    setMoney(F9, lines::it112r::locality_tax_paid, 30000);
    setMoney(F9, lines::it112r::locality_credits, 5000);
    setMoney(F9, lines::it112r::locality_other_reductions, 5000);
    setMoney(F9, lines::it112r::earlier_years_tax, 8000);
    setMoney(F9, lines::it112r::locality_refunds, 3000);
    setMoney(F9, lines::it112r::earlier_credit_refunded, credit);
  }
};

TEST_F(Form9Test, CreditIsLimitedByTheShareOfIncome) {
  enterReturn();
  enterLocalTax(10000);

  computeForm9(program());

  EXPECT_EQ(money(F9, lines::it112r::wages_federal), 1500000);
  EXPECT_EQ(money(F9, lines::it112r::taxable_interest_federal), 100000);
  EXPECT_EQ(money(F9, lines::it112r::other_income_federal), 7);
  EXPECT_EQ(money(F9, lines::it112r::adjustments_federal), 9);
  EXPECT_EQ(money(F9, lines::it112r::adjusted_gross_income_federal), 2100000);
  EXPECT_EQ(money(F9, lines::it112r::total_income_other_state), 850000);
  EXPECT_EQ(money(F9, lines::it112r::adjusted_gross_income_other_state), 800000);
  // The two additions of 20000 and 30000 less the subtractions of 10000. They go into the federal
  // column only, and the other state's 800000 passes through unchanged.
  EXPECT_EQ(money(F9, lines::it112r::new_york_modifications), 40000);
  EXPECT_EQ(money(F9, lines::it112r::income_with_modifications_federal), 2140000);
  EXPECT_EQ(money(F9, lines::it112r::income_with_modifications_other_state), 800000);
  EXPECT_EQ(money(F9, lines::it112r::credit_income_federal), 2200000);
  EXPECT_EQ(money(F9, lines::it112r::credit_income_other_state), 880000);
  // 150000 less the care credit of 5000 and the household-credit base of 5000.
  EXPECT_EQ(money(F9, lines::it112r::new_york_tax), 140000);
  EXPECT_EQ(money(F9, lines::it112r::income_share), 4000);
  // 40.00 % of 140000.
  EXPECT_EQ(money(F9, lines::it112r::limited_new_york_tax), 56000);
  EXPECT_EQ(money(F9, lines::it112r::state_credit), 56000);
  EXPECT_EQ(money(F9, lines::it112r::locality_reductions), 10000);
  EXPECT_EQ(money(F9, lines::it112r::locality_tax_after_reductions), 20000);
  EXPECT_EQ(money(F9, lines::it112r::locality_tax_with_earlier_years), 28000);
  EXPECT_EQ(money(F9, lines::it112r::locality_net_tax), 25000);
  EXPECT_EQ(money(F9, lines::it112r::locality_new_york_tax), 140000);
  EXPECT_EQ(money(F9, lines::it112r::locality_income_share), 4000);
  EXPECT_EQ(money(F9, lines::it112r::locality_limited_tax), 56000);
  // The local tax of 30000 less reductions of 10000 is smaller than the limit of 56000, so the tax
  // itself is used.
  EXPECT_EQ(money(F9, lines::it112r::locality_smallest_amount), 20000);
  EXPECT_EQ(money(F9, lines::it112r::earlier_years_tax_again), 8000);
  EXPECT_EQ(money(F9, lines::it112r::locality_refunds_again), 3000);
  EXPECT_EQ(money(F9, lines::it112r::earlier_years_net_tax), 5000);
  // The 20000 for this year and the net 5000 from earlier years. Taking off the refunded credit of
  // 10000 leaves 15000.
  EXPECT_EQ(money(F9, lines::it112r::locality_credit_before_refunds), 25000);
  EXPECT_EQ(money(F9, lines::it112r::locality_credit), 15000);
  EXPECT_EQ(money(F9, lines::it112r::credit_excess), 0);
  // The state credit of 56000 and the local credit of 15000.
  EXPECT_EQ(program().carry.otherStateCredit(), 71000);
  EXPECT_EQ(program().carry.otherStateExcess(), 0);
}

// 25000 less 40000 is -15000. The credit line stops at 0 and the missing 15000 moves to the
// excess, leaving the state credit of 56000 whole.
TEST_F(Form9Test, LocalCreditBeyondItsLimitIsCarriedAsExcess) {
  enterReturn();
  enterLocalTax(40000);
  computeForm9(program());
  EXPECT_EQ(money(F9, lines::it112r::locality_credit), 0);
  EXPECT_EQ(money(F9, lines::it112r::credit_excess), 15000);
  EXPECT_EQ(program().carry.otherStateCredit(), 56000);
  EXPECT_EQ(program().carry.otherStateExcess(), 15000);
}

// Without a local tax every local line is 0, an overridden one too.
TEST_F(Form9Test, NoLocalTaxClearsTheLocalLines) {
  // A negative tax counts as none, just like 0.
  for (Money local : {0, -1}) {
    SCOPED_TRACE(local);
    enterReturn();
    // These entries would give an excess of 15000 if the local part were worked out, so the excess
    // of 0 below has a meaning. They are entered anew for each pass.
    enterLocalTax(40000);
    setMoney(F9, lines::it112r::locality_tax_paid, local);
    setMoney(F9, lines::it112r::locality_new_york_tax, 777);
    overrideLine(F9, lines::it112r::locality_new_york_tax);
    computeForm9(program());
    for (int row = 53; row <= 71; ++row) EXPECT_EQ(money(F9, row), 0) << row;
    EXPECT_EQ(program().carry.otherStateCredit(), 56000);
    EXPECT_EQ(program().carry.otherStateExcess(), 0);
  }
}

// With a federal income of 0 there is nothing to divide by. The share is set to 0, and with it the
// credit, although 5000 was paid to the other state.
TEST_F(Form9Test, NoNewYorkIncomeGivesNoShare) {
  setMoney(F9, lines::it112r::wages_other_state, 800000);
  setMoney(F9, lines::it112r::other_state_tax_paid, 5000);
  // The household-credit base for this income is 7500, which brings the tax to a round 100000.
  setMoney(FORM_RESIDENT, lines::it201::state_tax, 107500);
  computeForm9(program());
  EXPECT_EQ(money(F9, lines::it112r::credit_income_federal), 0);
  EXPECT_EQ(money(F9, lines::it112r::new_york_tax), 100000);
  EXPECT_EQ(money(F9, lines::it112r::income_share), 0);
  EXPECT_EQ(money(F9, lines::it112r::limited_new_york_tax), 0);
  EXPECT_EQ(money(F9, lines::it112r::state_credit), 0);
}

TEST_F(Form9Test, OverriddenTaxLinesAreUsedAsTyped) {
  enterReturn();
  enterLocalTax(10000);
  setMoney(F9, lines::it112r::new_york_tax, 50000);
  // The typed 50000 replaces the computed 140000 for the state limit, and the local tax line takes
  // it over too. Both limits become 40.00 % of it, or 20000.
  overrideLine(F9, lines::it112r::new_york_tax);
  computeForm9(program());
  EXPECT_EQ(money(F9, lines::it112r::new_york_tax), 50000);
  EXPECT_EQ(money(F9, lines::it112r::limited_new_york_tax), 20000);
  EXPECT_EQ(money(F9, lines::it112r::locality_new_york_tax), 50000);
  EXPECT_EQ(money(F9, lines::it112r::locality_limited_tax), 20000);

  setMoney(F9, lines::it112r::locality_new_york_tax, 10000);
  // Overriding the local line cuts it loose from the state line, whose own override still holds.
  // The local limit falls to 4000, and being below the local tax of 20000 it becomes the smallest
  // amount.
  overrideLine(F9, lines::it112r::locality_new_york_tax);
  computeForm9(program());
  EXPECT_EQ(money(F9, lines::it112r::locality_new_york_tax), 10000);
  EXPECT_EQ(money(F9, lines::it112r::locality_limited_tax), 4000);
  EXPECT_EQ(money(F9, lines::it112r::locality_smallest_amount), 4000);
}

TEST_F(Form9Test, NonresidentReturnSuppliesItsOwnLines) {
  // The form type of copy 0 decides which main form the figures are read from, so it has to be
  // changed before the computation runs.
  program().copies[0].formType = FORM_NONRESIDENT;
  setChar(FORM_NONRESIDENT, lines::it203::filing_status, '2');
  setMoney(FORM_NONRESIDENT, lines::it203::wages_federal, 1500000);
  setMoney(FORM_NONRESIDENT, lines::it203::other_income_federal, 7);
  setMoney(FORM_NONRESIDENT, lines::it203::adjusted_gross_income_federal, 2100000);
  setMoney(FORM_NONRESIDENT, lines::it203::other_state_bond_interest, 20000);
  setMoney(FORM_NONRESIDENT, lines::it203::total_subtractions, 10000);
  setMoney(FORM_NONRESIDENT, lines::it203::state_tax, 150000);
  setMoney(FORM_NONRESIDENT, lines::it203::care_credit, 5000);
  computeForm9(program());
  EXPECT_EQ(money(F9, lines::it112r::wages_federal), 1500000);
  EXPECT_EQ(money(F9, lines::it112r::other_income_federal), 7);
  EXPECT_EQ(money(F9, lines::it112r::adjusted_gross_income_federal), 2100000);
  // Bond interest of 20000 less subtractions of 10000, as no other additions are entered.
  EXPECT_EQ(money(F9, lines::it112r::new_york_modifications), 10000);
  // The same 140000 as for a resident, which shows that the care credit, filing status and income
  // for the household-credit base were read from this form as well.
  EXPECT_EQ(money(F9, lines::it112r::new_york_tax), 140000);
}

struct BaseCase {
  const char* name;
  char status;
  Money income;
  // Comes off the tax of 100000, so a base of 7500 leaves 92500 on the line.
  Money base;
};

class Form9BaseTest : public Form9Test, public ::testing::WithParamInterface<BaseCase> {};

// The household-credit base is seen through 9:47 = tax - base, with a tax of 100000.
TEST_P(Form9BaseTest, HouseholdCreditBaseHasStrictLimits) {
  setChar(FORM_RESIDENT, lines::it201::filing_status, GetParam().status);
  setMoney(FORM_RESIDENT, lines::it201::federal_adjusted_gross_income, GetParam().income);
  setMoney(FORM_RESIDENT, lines::it201::state_tax, 100000);
  computeForm9(program());
  EXPECT_EQ(money(F9, lines::it112r::new_york_tax), 100000 - GetParam().base);
}

// The brackets depend on the status too. An income of 2000000 gives 4000 for status '1' but 5000
// for '2', and status '1' gets nothing from 2800000 on, while '5' still has 1500 just below
// 3200000.
INSTANTIATE_TEST_SUITE_P(Incomes, Form9BaseTest,
                         ::testing::Values(BaseCase{"Single4999_99", '1', 499999, 7500},
                                           BaseCase{"Single5000", '1', 500000, 6000},
                                           BaseCase{"Single6999_99", '1', 699999, 5000},
                                           BaseCase{"Single20000", '1', 2000000, 4000},
                                           BaseCase{"Single27999_99", '1', 2799999, 2000},
                                           BaseCase{"Single28000", '1', 2800000, 0},
                                           BaseCase{"Joint20000", '2', 2000000, 5000},
                                           BaseCase{"Joint22000", '2', 2200000, 4000},
                                           BaseCase{"HeadOfHousehold25000", '4', 2500000, 3500},
                                           BaseCase{"Widow31999_99", '5', 3199999, 1500},
                                           BaseCase{"Separately32000", '3', 3200000, 0}),
                         CaseName());

}  // namespace
}  // namespace nytax::testing
