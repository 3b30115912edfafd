/*
 * Checks the resident return, form 1, from income through deductions, state, city and Yonkers
 * taxes to the refund or balance due, and the result line drawn from it. Most tests start from one
 * joint return, change an input and recompute, so the figures of the first test are the baseline
 * for the others. Status bytes decide whether a line is computed or keeps its typed value, and
 * later lines build on whichever value stands. Copies of attached forms and the carry block bring
 * in credits and earnings taxes from outside the form.
 */
#include <gtest/gtest.h>

#include <string>

#include "calc/form_computations.h"
#include "calc/recalculation.h"
#include "calc/supporting_form_fixture.h"
#include "forms/form_lines.h"
#include "ui/result_line.h"

namespace nytax::testing {
namespace {

constexpr int F1 = lines::it201::TYPE;

class Form1Test : public SupportingFormTest {
 protected:
  // Married filing jointly, three exemptions and one dependent, wages and interest,
  // itemized deductions below the standard deduction, a New York City and Yonkers
  // resident with withholding that exceeds the tax.
  void fillJointReturn() {
    setChar(F1, lines::it201::filing_status, '2');
    setShort(F1, lines::it201::federal_exemptions, 3);
    setMoney(F1, lines::it201::wages, 1500000);
    setMoney(F1, lines::it201::taxable_tax_refunds, 50000);
    setMoney(F1, lines::it201::itemized_medical, 300000);
    setMoney(F1, lines::it201::itemized_taxes, 200000);
    setShort(F1, lines::it201::dependents, 1);
    setMoney(F1, lines::it201::federal_care_credit, 8000);
    setChar(F1, lines::it201::city_resident, 'Y');
    setChar(F1, lines::it201::yonkers_resident, 'Y');
    setMoney(F1, lines::it201::state_tax_withheld, 20000);
    setMoney(F1, lines::it201::applied_to_next_year, 1000);
  }
  void compute() { computeForm1(program()); }
};

TEST_F(Form1Test, JointReturnWorkedThroughEveryStep) {
  fillJointReturn();
  compute();

  // Listed in the order of the computation, so the first mismatch marks the failing step. The tax
  // refund is added to income and subtracted again, 1550000 - 50000. The state and city taxes are
  // rounded to whole dollars, while the surcharge keeps its cents.
  const struct {
    int row;
    Money value;
  } expected[] = {
      {lines::it201::total_income, 1550000},
      {lines::it201::federal_adjusted_gross_income, 1550000},
      {lines::it201::income_with_additions, 1550000},
      {lines::it201::subtracted_tax_refunds, 50000},
      {lines::it201::subtracted_social_security, 0},
      {lines::it201::total_subtractions, 50000},
      {lines::it201::new_york_adjusted_gross_income, 1500000},
      {lines::it201::federal_itemized_total, 500000},
      {lines::it201::itemized_less_income_taxes, 500000},
      {lines::it201::itemized_with_additions, 500000},
      {lines::it201::itemized_reduction, 0},
      {lines::it201::itemized_deduction, 500000},
      {lines::it201::income_for_deduction, 1500000},
      {lines::it201::deduction, 950000},
      {lines::it201::income_less_deduction, 550000},
      {lines::it201::dependent_exemptions, 100000},
      {lines::it201::taxable_income, 450000},
      // Midpoint 4,525 x 4 %.
      {lines::it201::state_tax, 18100},
      // 20 % of $80.
      {lines::it201::care_credit, 1600},
      // 45.00 + 3 x 15.00, within 181.00 - 16.00.
      {lines::it201::state_household_credit, 9000},
      {lines::it201::total_credits, 10600},
      {lines::it201::tax_after_credits, 7500},
      {lines::it201::total_state_taxes, 7500},
      // Midpoint 4,525 x 2.2 % = 99.55, whole dollars; 3 x 25.00 city household credit.
      {lines::it201::city_resident_tax, 10000},
      {lines::it201::city_household_credit, 7500},
      {lines::it201::city_tax_after_credit, 2500},
      // 15 % of 75.00.
      {lines::it201::yonkers_surcharge, 1125},
      {lines::it201::total_city_yonkers_taxes, 3625},
      {lines::it201::total_taxes, 11125},
      {lines::it201::total_payments, 20000},
      {lines::it201::overpayment, 8875},
      {lines::it201::refund, 7875},
      {lines::it201::applied_to_next_year, 1000},
      {lines::it201::balance_due, 0},
  };
  for (const auto& e : expected) EXPECT_EQ(money(F1, e.row), e.value) << "1:" << e.row;
  EXPECT_EQ(charAt(F1, lines::it201::standard_deduction_taken), 'X');
  EXPECT_EQ(charAt(F1, lines::it201::itemized_deduction_taken), ' ');
  EXPECT_EQ(charAt(F1, lines::it201::penalty_included), ' ');
}

TEST_F(Form1Test, ResultLineShowsTheTaxAndTheRefund) {
  fillJointReturn();
  compute();
  // The two attributes differ so that the test can tell message text from the blanks around it:
  // column 4, where TAX begins, takes the message attribute, while columns 1 and 53 keep the
  // current one.
  program().screen.attributes[ATTR_MESSAGE] = 0x1E;
  program().screen.currentAttribute = 0x07;

  showResultLine(program());

  // REFUND shows the overpayment of 88.75, not the refund line, which is 78.75 after 10.00 is
  // applied to next year.
  EXPECT_EQ(test().screenRow(24).substr(0, 53),
            "   TAX =          111.25  REFUND =      88.75        ");
  EXPECT_EQ(test().attributeAt(24, 1), 0x07);
  EXPECT_EQ(test().attributeAt(24, 4), 0x1E);
  EXPECT_EQ(test().attributeAt(24, 53), 0x07);
}

TEST_F(Form1Test, ResultLineShowsTheBalanceDueWithoutOverpayment) {
  fillJointReturn();
  // 111.25 of tax less 100.00 withheld leaves 11.25 due. The 10.00 meant for next year is dropped,
  // since there is no overpayment to take it from.
  setMoney(F1, lines::it201::state_tax_withheld, 10000);
  compute();
  EXPECT_EQ(money(F1, lines::it201::balance_due), 1125);
  EXPECT_EQ(money(F1, lines::it201::applied_to_next_year), 0);

  showResultLine(program());

  EXPECT_EQ(test().screenRow(24).substr(0, 53),
            "   TAX =          111.25  BALANCE DUE =      11.25   ");
}

// Every line computed "unless left alone" keeps the value put there while its FieldStatus
// byte is nonzero; the lines that follow use that value.
TEST_F(Form1Test, LinesLeftAloneKeepTheirValues) {
  const struct {
    int row;
    Money kept;
  } cases[] = {
      {lines::it201::subtracted_tax_refunds, 12345}, {lines::it201::deduction, 1000000},
      {lines::it201::taxable_income, 1250000},       {lines::it201::state_household_credit, 777},
      {lines::it201::city_resident_tax, 4321},       {lines::it201::city_household_credit, 11},
      {lines::it201::yonkers_surcharge, 999}};
  for (const auto& c : cases) {
    fillJointReturn();
    // One program serves the whole loop and fillJointReturn does not touch status bytes, so the
    // previous case's override must be cleared before the next is set.
    for (auto& status : program().data.fieldStatus[F1]) status = 0;
    setMoney(F1, c.row, c.kept);
    // The value 5 stands beside STATUS_OVERRIDE to show that it takes just a nonzero byte, not
    // that particular one, to keep a line.
    program().data.fieldStatus[F1][c.row] =
        c.row == lines::it201::subtracted_tax_refunds ? 5 : STATUS_OVERRIDE;
    compute();
    EXPECT_EQ(money(F1, c.row), c.kept) << "1:" << c.row;
  }
}

TEST_F(Form1Test, ValuesLeftAloneFeedTheLinesAfterThem) {
  fillJointReturn();
  overrideLine(F1, lines::it201::taxable_income);
  setMoney(F1, lines::it201::taxable_income,
           1250000);  // midpoint 12,525: 440 + 1,525 x 5 % = 516.25
  // With the deduction overridden, neither box is written, so both keep the '?'. Income less
  // deduction still uses the typed amount, 1500000 - 1000000 = 500000, while the state tax follows
  // the separately overridden taxable income.
  setChar(F1, lines::it201::standard_deduction_taken, '?');
  setChar(F1, lines::it201::itemized_deduction_taken, '?');
  overrideLine(F1, lines::it201::deduction);
  setMoney(F1, lines::it201::deduction, 1000000);
  compute();
  EXPECT_EQ(money(F1, lines::it201::state_tax), 51600);
  EXPECT_EQ(money(F1, lines::it201::income_less_deduction), 500000);
  EXPECT_EQ(charAt(F1, lines::it201::standard_deduction_taken), '?');
  EXPECT_EQ(charAt(F1, lines::it201::itemized_deduction_taken), '?');
}

TEST_F(Form1Test, LinesComputedAlwaysIgnoreTheirStatus) {
  fillJointReturn();
  setMoney(F1, lines::it201::taxable_social_security, 4000);
  // The planted 1 has to be replaced at these rows in spite of the override. The 4000 of social
  // security is added to income and subtracted again, so the total tax stays at 11125 as in the
  // joint return.
  for (int row : {50, 71, 79, 81, 104}) {
    overrideLine(F1, row);
    setMoney(F1, row, 1);
  }
  compute();
  EXPECT_EQ(money(F1, lines::it201::subtracted_social_security), 4000);
  EXPECT_EQ(money(F1, lines::it201::itemized_reduction), 0);
  EXPECT_EQ(money(F1, lines::it201::dependent_exemptions), 100000);
  EXPECT_EQ(money(F1, lines::it201::state_tax), 18100);
  EXPECT_EQ(money(F1, lines::it201::total_taxes), 11125);
}

TEST_F(Form1Test, LinesWithAStatementShowSeeStatement) {
  setText(F1, lines::it201::other_income_description, "Prizes");
  setText(F1, lines::it201::federal_adjustments_description, "Alimony");
  setText(F1, lines::it201::other_additions_description, "Other");
  setText(F1, lines::it201::other_subtractions_description, "Other");
  setMoney(F1, lines::it201::other_income, 70000);
  // The status byte sits on the amount row after the description. An attached copy and an override
  // both bring the notice, padded to 20 characters; the other two descriptions have no status set
  // and keep their text. The amount itself, 70000, still counts in total income.
  program().data.fieldStatus[F1][39] = 3;  // a statement copy attached
  program().data.fieldStatus[F1][47] = STATUS_OVERRIDE;
  compute();
  EXPECT_EQ(readText(program(), F1, 38), "See Statement       ");
  EXPECT_EQ(readText(program(), F1, 41), "Alimony");
  EXPECT_EQ(readText(program(), F1, 46), "See Statement       ");
  EXPECT_EQ(readText(program(), F1, 54), "Other");
  EXPECT_EQ(money(F1, lines::it201::total_income), 70000);
}

TEST_F(Form1Test, SingleDependentFilerGetsTheSmallDeductionAndNoCredits) {
  setChar(F1, lines::it201::claimed_as_dependent, 'Y');
  setShort(F1, lines::it201::federal_exemptions, 1);
  setShort(F1, lines::it201::dependents, 2);
  setMoney(F1, lines::it201::wages, 400000);
  setChar(F1, lines::it201::city_resident, 'Y');
  // 4,000.00 less the dependent's deduction of 2,800.00 leaves 1,200.00. The two dependents typed
  // above give no exemption to a filer who is claimed as one.
  compute();
  EXPECT_EQ(money(F1, lines::it201::deduction), 280000);
  EXPECT_EQ(money(F1, lines::it201::dependent_exemptions), 0);
  EXPECT_EQ(money(F1, lines::it201::taxable_income), 120000);
  EXPECT_EQ(money(F1, lines::it201::state_tax), 4900);  // midpoint 1,225 x 4 %
  EXPECT_EQ(money(F1, lines::it201::state_household_credit), 0);
  EXPECT_EQ(money(F1, lines::it201::city_resident_tax), 2700);  // 1,225 x 2.2 % = 26.95
  EXPECT_EQ(money(F1, lines::it201::city_household_credit), 0);
}

TEST_F(Form1Test, EqualDeductionsMarkTheItemizedBox) {
  setMoney(F1, lines::it201::wages, 2000000);
  // Equal to the standard deduction of 6,000.00, so the amount is the same either way and just the
  // choice of box is tested.
  setMoney(F1, lines::it201::itemized_medical, 600000);
  compute();
  EXPECT_EQ(money(F1, lines::it201::deduction), 600000);
  EXPECT_EQ(charAt(F1, lines::it201::standard_deduction_taken), ' ');
  EXPECT_EQ(charAt(F1, lines::it201::itemized_deduction_taken), 'X');
}

TEST_F(Form1Test, SubtractionLineIsLimitedByFilingStatus) {
  // The limit is 40,000.00 for status '2' and 20,000.00 for the others tried. Status '5' gets the
  // lower limit although its standard deduction equals that of '2'. The typed amount is itself
  // overwritten by the limited one.
  const struct {
    char status;
    Money typed;
    Money kept;
  } cases[] = {{'2', 5000000, 4000000},
               {'2', 3999999, 3999999},
               {'1', 2500000, 2000000},
               {'4', 2000000, 2000000},
               {'5', 4000000, 2000000}};
  for (const auto& c : cases) {
    setChar(F1, lines::it201::filing_status, c.status);
    setMoney(F1, lines::it201::pension_exclusion, c.typed);
    compute();
    EXPECT_EQ(money(F1, lines::it201::pension_exclusion), c.kept) << c.status << " " << c.typed;
  }
}

// Married filing separately: the state household credit is halved before its limit, the
// city credit is half through the basis points.
TEST_F(Form1Test, SeparateFilersHalveTheHouseholdCredits) {
  fillJointReturn();
  setChar(F1, lines::it201::filing_status, '3');
  setShort(F1, lines::it201::federal_exemptions, 1);
  // With nothing withheld there is no overpayment, so the 500 for next year is cleared and the
  // balance due equals the total tax.
  setMoney(F1, lines::it201::state_tax_withheld, 0);
  setMoney(F1, lines::it201::applied_to_next_year, 500);
  compute();
  EXPECT_EQ(money(F1, lines::it201::deduction), 500000);  // itemized: more than 4,750
  EXPECT_EQ(charAt(F1, lines::it201::itemized_deduction_taken), 'X');
  // 15,000.00 of income less 5,000.00 itemized and 1,000.00 for the dependent.
  EXPECT_EQ(money(F1, lines::it201::taxable_income), 900000);
  EXPECT_EQ(money(F1, lines::it201::state_tax), 40700);              // 345 + 1,025 x 6 % = 406.50
  EXPECT_EQ(money(F1, lines::it201::state_household_credit), 3000);  // (45.00 + 15.00) / 2
  EXPECT_EQ(money(F1, lines::it201::city_resident_tax), 20400);     // 176 + 1,025 x 2.7 % = 203.675
  EXPECT_EQ(money(F1, lines::it201::city_household_credit), 1250);  // 25.00 / 2
  EXPECT_EQ(money(F1, lines::it201::overpayment), 0);
  EXPECT_EQ(money(F1, lines::it201::applied_to_next_year), 0);
  EXPECT_EQ(money(F1, lines::it201::balance_due), money(F1, lines::it201::total_taxes));
}

TEST_F(Form1Test, CarriedCreditsOfAnEarlierFormTwoStillLimitTheHouseholdCredit) {
  fillJointReturn();
  // The carried credits are set without a copy of form 2. They still narrow the household credit,
  // but the care credit keeps its full 16.00.
  program().carry.setAttachedOtherStateCredit(10000);
  program().carry.setAttachedInvestmentCredit(5000);
  compute();
  EXPECT_EQ(money(F1, lines::it201::care_credit), 1600);  // limited by 1:81 only
  EXPECT_EQ(money(F1, lines::it201::state_household_credit),
            1500);  // 181.00 - 100.00 - 50.00 - 16.00
}

TEST_F(Form1Test, FormTwoCopiesLimitTheTwentyPercentCredit) {
  fillJointReturn();
  // With a copy of form 2 its credits come first: 500 + 17000 = 17500 of the 18100 tax. The care
  // credit takes the remaining 600 and the household credit gets nothing, so total credits equal
  // the tax and never pass it.
  giveCopies(2);
  setMoney(2, 0, 500);
  setMoney(2, 1, 17000);
  compute();
  EXPECT_EQ(money(F1, lines::it201::other_credits), 17500);
  EXPECT_EQ(money(F1, lines::it201::care_credit), 600);  // 181.00 - 5.00 - 170.00
  EXPECT_EQ(money(F1, lines::it201::state_household_credit), 0);
  EXPECT_EQ(money(F1, lines::it201::total_credits), 18100);
  EXPECT_EQ(money(F1, lines::it201::tax_after_credits), 0);
}

TEST_F(Form1Test, EarningsTaxLinesSumTheCarriedCopiesOnlyWhenThereAreCopies) {
  setMoney(F1, lines::it201::city_earnings_tax, 4444);
  setMoney(F1, lines::it201::yonkers_earnings_tax, 5555);
  // Without copies of forms 5 and 6 the typed amounts stand. Once there are copies, the sums
  // replace them: 100 + 250 = 350 for the city, and 70 for Yonkers, where the carried amount of
  // copy 2 is ignored.
  compute();
  EXPECT_EQ(money(F1, lines::it201::city_earnings_tax), 4444);
  EXPECT_EQ(money(F1, lines::it201::yonkers_earnings_tax), 5555);

  giveCopies(5, 2);
  giveCopies(6, 1);
  program().carry.setCityEarningsTax(1, 100);
  program().carry.setCityEarningsTax(2, 250);
  program().carry.setYonkersEarningsTax(1, 70);
  program().carry.setYonkersEarningsTax(2, 9999);  // no second copy of form 6
  compute();
  EXPECT_EQ(money(F1, lines::it201::city_earnings_tax), 350);
  EXPECT_EQ(money(F1, lines::it201::yonkers_earnings_tax), 70);
  EXPECT_EQ(money(F1, lines::it201::total_city_yonkers_taxes), 420);
}

TEST_F(Form1Test, PenaltyMarksItsBox) {
  setMoney(F1, lines::it201::penalty, 100);
  compute();
  EXPECT_EQ(charAt(F1, lines::it201::penalty_included), 'X');
  // Computing again without a penalty must take the mark away, so the box is written in both
  // cases.
  setMoney(F1, lines::it201::penalty, 0);
  compute();
  EXPECT_EQ(charAt(F1, lines::it201::penalty_included), ' ');
}

TEST_F(Form1Test, NoTaxWhileTheFilingStatusIsBlank) {
  fillJointReturn();
  // A blank status has a standard deduction of 0, so the itemized 5,000.00 wins. Taxable income
  // remains above zero, yet both taxes and the household credit are 0 because no schedule applies.
  setChar(F1, lines::it201::filing_status, ' ');
  compute();
  EXPECT_EQ(money(F1, lines::it201::deduction), 500000);  // no standard deduction: the itemized one
  EXPECT_EQ(money(F1, lines::it201::state_tax), 0);
  EXPECT_EQ(money(F1, lines::it201::city_resident_tax), 0);
  EXPECT_EQ(money(F1, lines::it201::state_household_credit), 0);
}

}  // namespace
}  // namespace nytax::testing
