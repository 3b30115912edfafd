/*
 * Exercises computeForm4, which turns household income and property tax or rent into a credit.
 * Income sets both a percentage and a maximum; the tax above that percentage of income is the
 * excess, a share of it is the credit, and the maximum caps it. A dependent or a disqualifying
 * mark ends the work early, and income above a limit clears the later lines. Some tests run the
 * computation twice on one program, so lines and override marks from the first run are still there
 * in the second.
 */
#include "calc/form_computations.h"
#include "calc/supporting_form_fixture.h"
#include "forms/form_lines.h"
#include "support/case_name.h"

namespace nytax::testing {
namespace {

constexpr int F4 = lines::it214::TYPE;

class Form4Test : public SupportingFormTest {
 protected:
  // Puts every test on the path that allows a credit: blank marks and an 'N' for dependent. Tests
  // that want the credit refused set these again themselves.
  Form4Test() {
    for (int row : {3, 7, 9, 10}) setChar(F4, row, ' ');
    setChar(FORM_RESIDENT, lines::it201::claimed_as_dependent, 'N');
  }
  // A homeowner with household income 1100000 (percentage 5.50 %) and property tax 100000.
  void enterOwner() {
    setMoney(FORM_RESIDENT, lines::it201::federal_adjusted_gross_income, 1000000);
    setMoney(FORM_RESIDENT, lines::it201::other_state_bond_interest, 10000);
    setMoney(F4, lines::it214::social_security_not_in_income, 90000);
    setMoney(F4, lines::it214::real_property_taxes, 100000);
  }
};

TEST_F(Form4Test, HomeownerCreditIsLimitedByTheMaximum) {
  enterOwner();
  computeForm4(program());

  EXPECT_EQ(charAt(F4, lines::it214::claimed_as_dependent_no), 'X');
  EXPECT_EQ(charAt(F4, lines::it214::claimed_as_dependent_yes), ' ');
  EXPECT_EQ(charAt(F4, lines::it214::special_assessments_included_no), 'X');
  EXPECT_EQ(charAt(F4, lines::it214::special_assessments_included_yes), ' ');
  EXPECT_EQ(money(F4, lines::it214::total_real_property_taxes), 100000);
  EXPECT_EQ(money(F4, lines::it214::federal_adjusted_gross_income), 1000000);
  EXPECT_EQ(money(F4, lines::it214::new_york_additions), 10000);
  EXPECT_EQ(money(F4, lines::it214::total_income), 1100000);
  EXPECT_EQ(money(F4, lines::it214::household_gross_income), 1100000);
  EXPECT_EQ(money(F4, lines::it214::taxes_and_rent), 100000);
  EXPECT_EQ(money(F4, lines::it214::income_percentage), 550);
  // 5.50 % of 1100000 is 60500. The excess is 100000 - 60500 = 39500, and half of it, 19750, is
  // the credit before the cap.
  EXPECT_EQ(money(F4, lines::it214::income_share), 60500);
  EXPECT_EQ(money(F4, lines::it214::excess_real_property_tax), 39500);
  EXPECT_EQ(money(F4, lines::it214::credit_share), 19750);
  // Below 65 the maximum starts at 7500 and loses 200 for each 100000 of income begun after the
  // first: 7500 - 10 x 200 = 5500.
  EXPECT_EQ(money(F4, lines::it214::maximum_credit), 5500);
  EXPECT_EQ(money(F4, lines::it214::allowed_credit), 5500);
  EXPECT_EQ(money(F4, lines::it214::real_property_tax_credit), 5500);
}

// A renter of 65 or over: the rent percentage is limited to 50.00 %, a quarter of the rest
// counts as property tax, and the credit is a quarter of the excess.
TEST_F(Form4Test, RenterCreditFromTheRentEquivalent) {
  setChar(F4, lines::it214::aged_65_or_older, 'X');
  setMoney(FORM_RESIDENT, lines::it201::federal_adjusted_gross_income, 200000);
  setMoney(F4, lines::it214::special_assessments, 10000);
  setMoney(F4, lines::it214::rent_paid, 600000);
  // The entry itself is rewritten, from 60.00 % to 50.00 %, so the typed percentage is gone after
  // the run.
  setMoney(F4, lines::it214::rent_for_services_percentage, 6000);

  computeForm4(program());

  EXPECT_EQ(charAt(F4, lines::it214::special_assessments_included_yes), 'X');
  EXPECT_EQ(charAt(F4, lines::it214::special_assessments_included_no), ' ');
  EXPECT_EQ(money(F4, lines::it214::rent_for_services_percentage), 5000);
  EXPECT_EQ(money(F4, lines::it214::rent_for_services), 300000);
  EXPECT_EQ(money(F4, lines::it214::adjusted_rent), 300000);
  EXPECT_EQ(money(F4, lines::it214::rent_as_property_tax), 75000);
  // A quarter of the 300000 adjusted rent is 75000, and the special assessments add 10000.
  EXPECT_EQ(money(F4, lines::it214::taxes_and_rent), 85000);
  EXPECT_EQ(money(F4, lines::it214::income_percentage), 350);
  EXPECT_EQ(money(F4, lines::it214::income_share), 7000);
  // The income share is 3.50 % of 200000, or 7000, which leaves 78000 of the 85000. A quarter of
  // that is 19500, below the maximum, so the cap has no effect here.
  EXPECT_EQ(money(F4, lines::it214::excess_real_property_tax), 78000);
  EXPECT_EQ(money(F4, lines::it214::credit_share), 19500);
  EXPECT_EQ(money(F4, lines::it214::maximum_credit), 35800);
  EXPECT_EQ(money(F4, lines::it214::real_property_tax_credit), 19500);
}

// A quarter of 1200000 would be 300000. The rent equivalent becomes 0 instead of being cut down to
// a ceiling, and only the 5000 of property tax remains.
TEST_F(Form4Test, RentEquivalentAboveTheCeilingIsDropped) {
  setMoney(F4, lines::it214::real_property_taxes, 5000);
  setMoney(F4, lines::it214::rent_paid, 1200000);
  computeForm4(program());
  EXPECT_EQ(money(F4, lines::it214::adjusted_rent), 1200000);
  EXPECT_EQ(money(F4, lines::it214::rent_as_property_tax), 0);
  EXPECT_EQ(money(F4, lines::it214::taxes_and_rent), 5000);
}

// A dependent, or any of the marks that rule the credit out, zeroes the credit and touches
// nothing else.
TEST_F(Form4Test, NoCreditForADependentOrADisqualifyingMark) {
  // 0 stands for the dependent case, in which no row is marked; the other values are the rows to
  // mark.
  for (int mark : {0, 7, 9, 10}) {
    SCOPED_TRACE(mark);
    setChar(FORM_RESIDENT, lines::it201::claimed_as_dependent, mark == 0 ? 'Y' : 'N');
    for (int row : {7, 9, 10}) setChar(F4, row, row == mark ? 'X' : ' ');
    setMoney(F4, lines::it214::real_property_taxes, 100);
    // This figure does not match the 100 entered above, so a run that went on to the totals would
    // overwrite it. Finding 1234 again shows that the computation stopped first.
    setMoney(F4, lines::it214::total_real_property_taxes, 1234);
    setMoney(F4, lines::it214::allowed_credit, 55);
    setMoney(F4, lines::it214::real_property_tax_credit, 66);
    computeForm4(program());
    EXPECT_EQ(charAt(F4, lines::it214::claimed_as_dependent_yes), mark == 0 ? 'X' : ' ');
    EXPECT_EQ(charAt(F4, lines::it214::claimed_as_dependent_no), mark == 0 ? ' ' : 'X');
    EXPECT_EQ(money(F4, lines::it214::allowed_credit), 0);
    EXPECT_EQ(money(F4, lines::it214::real_property_tax_credit), 0);
    EXPECT_EQ(money(F4, lines::it214::total_real_property_taxes), 1234);
  }
}

// The limit itself still earns a credit: 200000 - 117000 = 83000, half is 41500, and the maximum
// of 7500 - 17 x 200 = 4100 decides.
TEST_F(Form4Test, HouseholdIncomeLimit) {
  setMoney(F4, lines::it214::real_property_taxes, 200000);
  setMoney(FORM_RESIDENT, lines::it201::federal_adjusted_gross_income, 1800000);
  computeForm4(program());
  EXPECT_EQ(money(F4, lines::it214::income_percentage), 650);
  EXPECT_EQ(money(F4, lines::it214::income_share), 117000);
  EXPECT_EQ(money(F4, lines::it214::credit_share), 41500);
  EXPECT_EQ(money(F4, lines::it214::maximum_credit), 4100);
  EXPECT_EQ(money(F4, lines::it214::real_property_tax_credit), 4100);

  setMoney(FORM_RESIDENT, lines::it201::federal_adjusted_gross_income, 1800001);
  computeForm4(program());
  // One cent over the limit clears these rows. The first run had filled lines among them, so the
  // zeros cannot be mere leftovers, while the property tax total is still worked out.
  for (int row = 62; row <= 68; ++row) EXPECT_EQ(money(F4, row), 0) << row;
  EXPECT_EQ(money(F4, lines::it214::taxes_and_rent), 200000);
}

struct MaximumCase {
  const char* name;
  char elderly;
  Money income;
  Money maximum;
};

class Form4MaximumTest : public Form4Test, public ::testing::WithParamInterface<MaximumCase> {};

// No property tax is entered, as the maximum depends on age and income alone. A step counts as
// soon as it is begun: 100000 still gives 37500, while 100001 gives 35800. From 65 on a step costs
// 1700, so 1800000 gives 37500 - 17 x 1700 = 8600. A loss is treated like no income.
TEST_P(Form4MaximumTest, MaximumFallsForEachFullStepOfIncome) {
  setChar(F4, lines::it214::aged_65_or_older, GetParam().elderly);
  setMoney(FORM_RESIDENT, lines::it201::federal_adjusted_gross_income, GetParam().income);
  computeForm4(program());
  EXPECT_EQ(money(F4, lines::it214::maximum_credit), GetParam().maximum);
}

INSTANTIATE_TEST_SUITE_P(Incomes, Form4MaximumTest,
                         ::testing::Values(MaximumCase{"ElderlyWithoutIncome", 'X', 0, 37500},
                                           MaximumCase{"Elderly1000", 'X', 100000, 37500},
                                           MaximumCase{"Elderly1000_01", 'X', 100001, 35800},
                                           MaximumCase{"Elderly18000", 'X', 1800000, 8600},
                                           MaximumCase{"ElderlyWithALoss", 'X', -500000, 37500},
                                           MaximumCase{"Younger1000", ' ', 100000, 7500},
                                           MaximumCase{"Younger1000_01", ' ', 100001, 7300},
                                           MaximumCase{"Younger16500", ' ', 1650000, 4300}),
                         CaseName());

TEST_F(Form4Test, OverriddenPropertyTaxLineIsUsedAsTyped) {
  enterOwner();
  setMoney(F4, lines::it214::taxes_and_rent, 80000);
  // Without the override the run would put the 100000 from enterOwner back on this line. With it,
  // the excess is 80000 - 60500 = 19500.
  overrideLine(F4, lines::it214::taxes_and_rent);
  computeForm4(program());
  EXPECT_EQ(money(F4, lines::it214::taxes_and_rent), 80000);
  EXPECT_EQ(money(F4, lines::it214::excess_real_property_tax), 19500);
}

// A claimed credit put on the last line stands only while it is below the allowed credit.
TEST_F(Form4Test, LeftAloneCreditLineKeepsOnlyASmallerAmount) {
  enterOwner();
  // The override stays in force for both runs. Unlike the property tax line, this one is still
  // compared with the allowed credit of 5500, so 1000 stands but 9000 is cut.
  overrideLine(F4, lines::it214::real_property_tax_credit);
  setMoney(F4, lines::it214::real_property_tax_credit, 1000);
  computeForm4(program());
  EXPECT_EQ(money(F4, lines::it214::real_property_tax_credit), 1000);

  setMoney(F4, lines::it214::real_property_tax_credit, 9000);
  computeForm4(program());
  EXPECT_EQ(money(F4, lines::it214::real_property_tax_credit), 5500);
}

}  // namespace
}  // namespace nytax::testing
