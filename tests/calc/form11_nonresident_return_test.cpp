/*
 * Checks the nonresident and part-year return, form 11, and its attachment, form 12. Income in the
 * federal column sets the deduction and a full state tax, which is then scaled by the New York
 * share of income before other credits, local taxes and payments come in. The tests fill lines and
 * carried amounts in the fixture's program, run the computation and compare lines in cents. Form
 * 12 passes its totals to form 11 and leaves some credits in the carry block, where they affect
 * later computations.
 */
#include <gtest/gtest.h>

#include "calc/form_computations.h"
#include "calc/recalculation.h"
#include "calc/supporting_form_fixture.h"
#include "forms/form_lines.h"
#include "ui/result_line.h"

namespace nytax::testing {
namespace {

constexpr int F11 = lines::it203::TYPE;
constexpr int F12 = lines::it203_att::TYPE;

class Form11Test : public SupportingFormTest {
 protected:
  // Makes the first copy a nonresident return, the one whose tax and refund the result line shows
  // in the first test.
  Form11Test() { program().copies[0].formType = FORM_NONRESIDENT; }

  // A single part-year filer: $20,000 of wages, $5,000 of them in New York State.
  void fillPartYearReturn() {
    setMoney(F11, lines::it203::wages_federal, 2000000);
    setMoney(F11, lines::it203::wages_new_york, 500000);
    setMoney(F11, lines::it203::federal_care_credit, 10000);
    setMoney(F11, lines::it203::state_tax_withheld, 20000);
    setMoney(F11, lines::it203::applied_to_next_year, 500);
  }
  void compute() { computeForm11(program()); }
};

TEST_F(Form11Test, PartYearReturnWorkedThroughEveryStep) {
  fillPartYearReturn();
  compute();

  // The rows follow the order of the computation, so the first mismatch points to the step that
  // went wrong. Tax and credits are worked on the full 20,000.00 of income; the 25 % share applies
  // to what remains, 681.00.
  const struct {
    int row;
    Money value;
  } expected[] = {
      {lines::it203::total_income_federal, 2000000},
      {lines::it203::total_income_new_york, 500000},
      {lines::it203::adjusted_gross_income_federal, 2000000},
      {lines::it203::adjusted_gross_income_new_york, 500000},
      {lines::it203::income_with_additions, 2000000},
      {lines::it203::total_subtractions, 0},
      {lines::it203::new_york_adjusted_gross_income, 2000000},
      {lines::it203::itemized_deduction, 0},
      {lines::it203::income_for_deduction, 2000000},
      {lines::it203::deduction, 600000},
      {lines::it203::income_less_deduction, 1400000},
      {lines::it203::dependent_exemptions, 0},
      {lines::it203::taxable_income, 1400000},
      // Midpoint 14,025: 665 + 1,025 x 7.875 % = 745.71875.
      {lines::it203::state_tax, 74600},
      {lines::it203::care_credit, 2000},
      {lines::it203::state_household_credit, 4500},
      {lines::it203::total_credits, 6500},
      {lines::it203::tax_after_credits, 68100},
      // 25.00 % of 681.00.
      {lines::it203::income_percentage, 2500},
      {lines::it203::allocated_state_tax, 17025},
      {lines::it203::allocated_tax_after_credits, 17025},
      {lines::it203::total_state_taxes, 17025},
      {lines::it203::total_local_taxes, 0},
      {lines::it203::total_taxes, 17025},
      {lines::it203::total_payments, 20000},
      {lines::it203::overpayment, 2975},
      {lines::it203::refund, 2475},
      {lines::it203::applied_to_next_year, 500},
      {lines::it203::balance_due, 0},
  };
  for (const auto& e : expected) EXPECT_EQ(money(F11, e.row), e.value) << "11:" << e.row;
  EXPECT_EQ(charAt(F11, lines::it203::standard_deduction_taken), 'X');
  EXPECT_EQ(charAt(F11, lines::it203::itemized_deduction_taken), ' ');
  EXPECT_EQ(charAt(F11, lines::it203::penalty_included), ' ');

  showResultLine(program());
  // The amount after REFUND is the overpayment, 29.75, before 5.00 is applied to next year; the
  // refund line itself holds 24.75.
  EXPECT_EQ(test().screenRow(24).substr(0, 45), "   TAX =          170.25  REFUND =      29.75");
}

TEST_F(Form11Test, IncomePercentageFollowsTheTwoColumns) {
  const struct {
    Money federal;
    Money state;
    BasisPoints percentage;
    Money allocated;
  } cases[] = {
      {lines::it203::first_name, 0, 0, 0},
      // 161.00 of tax less 45.00 household credit, times 150 %.
      {1000000, 1500000, 15000, 17400},
  };
  // The share of income is not capped at 100 %: 15,000.00 of New York income over 10,000.00
  // federal gives 15000 basis points, so the allocated tax, 174.00, exceeds the 116.00 it is based
  // on.
  for (const auto& c : cases) {
    setMoney(F11, lines::it203::wages_federal, c.federal);
    setMoney(F11, lines::it203::wages_new_york, c.state);
    compute();
    EXPECT_EQ(money(F11, lines::it203::income_percentage), c.percentage)
        << c.federal << " " << c.state;
    EXPECT_EQ(money(F11, lines::it203::allocated_state_tax), c.allocated)
        << c.federal << " " << c.state;
  }
}

TEST_F(Form11Test, DeductionBoxesCompareTheDeductionUsedWithTheItemizedOne) {
  // The itemized box is marked just when the deduction used equals the itemized one. An overridden
  // 650000 against 700000 itemized therefore marks the standard box, although it is the smaller
  // amount. Unlike on form 1, an override of the deduction does not stop the boxes from being set.
  const struct {
    Money itemized;
    bool overridden;
    Money used;
    char standardBox;
    char itemizedBox;
  } cases[] = {
      {600000, false, 600000, ' ', 'X'},  // equal: the standard amount, itemized box
      {500000, false, 600000, 'X', ' '}, {700000, false, 700000, ' ', 'X'},
      {700000, true, 650000, 'X', ' '},  // left alone, still compared
      {700000, true, 700000, ' ', 'X'},
  };
  for (const auto& c : cases) {
    setMoney(F11, lines::it203::wages_federal, 3000000);
    setMoney(F11, lines::it203::itemized_medical, c.itemized);
    // The status bytes for form 11's rows are kept under FORM_RESIDENT. The byte is written for
    // each case, also with 0, because one program serves the whole loop and an earlier override
    // would otherwise persist.
    program().data.fieldStatus[FORM_RESIDENT][96] = c.overridden ? STATUS_OVERRIDE : 0;
    if (c.overridden) setMoney(F11, lines::it203::deduction, c.used);
    compute();
    EXPECT_EQ(money(F11, lines::it203::deduction), c.used) << c.itemized;
    EXPECT_EQ(charAt(F11, lines::it203::standard_deduction_taken), c.standardBox) << c.itemized;
    EXPECT_EQ(charAt(F11, lines::it203::itemized_deduction_taken), c.itemizedBox) << c.itemized;
  }
}

// Status '3' halves the household credit after its limit, which may be negative: here the
// credits form 12 last carried exceed the tax.
TEST_F(Form11Test, SeparateFilersHalveTheLimitedHouseholdCredit) {
  const struct {
    char option;
    Money carriedCredit;
    Money household;
    Money afterCredits;
  } cases[] = {
      {'N', 20000, 550, 20550},
      {'N', 30000, -4450, 25550},
      {'Y', 30000, -4500, 25600},
  };
  // The limit is the tax less the carried credit: 21100 - 20000 = 1100, halved to 550. With 30000
  // carried it is -8900, halved to -4450, which raises the tax after credits to 25550. Rounding to
  // dollars takes -44.50 to -45.00, away from zero. No copy of form 12 exists here, so the carried
  // amount acts through the limit alone.
  for (const auto& c : cases) {
    program().options.roundToDollars = c.option;
    setChar(F11, lines::it203::filing_status, '3');
    setShort(F11, lines::it203::federal_exemptions, 1);
    setMoney(F11, lines::it203::wages_federal, 1000000);
    setMoney(F11, lines::it203::wages_new_york, 1000000);
    program().carry.setAttachedOtherStateCredit(c.carriedCredit);
    compute();
    EXPECT_EQ(money(F11, lines::it203::state_tax), 21100) << c.carriedCredit;
    EXPECT_EQ(money(F11, lines::it203::state_household_credit), c.household)
        << c.carriedCredit << c.option;
    EXPECT_EQ(money(F11, lines::it203::tax_after_credits), c.afterCredits)
        << c.carriedCredit << c.option;
  }
}

TEST_F(Form11Test, LinesLeftAloneKeepTheirValues) {
  fillPartYearReturn();
  setMoney(F11, lines::it203::taxable_tax_refunds_federal, 30000);
  const struct {
    int row;
    Money kept;
  } cases[] = {{lines::it203::subtracted_tax_refunds, 111},
               {lines::it203::taxable_income, 1250000},
               {lines::it203::state_household_credit, 333}};
  // The refund subtraction would be 30000 if computed; the total of 111 below shows that later
  // lines take the kept value.
  for (const auto& c : cases) {
    overrideLine(F11, c.row);
    setMoney(F11, c.row, c.kept);
  }
  compute();
  for (const auto& c : cases) EXPECT_EQ(money(F11, c.row), c.kept) << "11:" << c.row;
  EXPECT_EQ(money(F11, lines::it203::total_subtractions), 111);
  EXPECT_EQ(money(F11, lines::it203::state_tax),
            63200);  // midpoint 12,525: 525 + 1,525 x 7 % = 631.75
}

TEST_F(Form11Test, LinesWithAStatementShowSeeStatement) {
  setText(F11, lines::it203::other_income_description, "Other");
  setText(F11, lines::it203::other_additions_description, "Other");
  // The status byte belongs to the amount row just after the description. A nonzero value, be it 4
  // or STATUS_OVERRIDE, replaces the text with the notice padded to 20 characters; row 68 keeps
  // its own text.
  program().data.fieldStatus[FORM_RESIDENT][57] = 4;
  program().data.fieldStatus[FORM_RESIDENT][77] = STATUS_OVERRIDE;
  compute();
  EXPECT_EQ(readText(program(), F11, 56), "See Statement       ");
  EXPECT_EQ(readText(program(), F11, 68), "Other");
  EXPECT_EQ(readText(program(), F11, 76), "See Statement       ");
}

TEST_F(Form11Test, FormTwelveTotalsReachFormElevenAndAreCarried) {
  const Money credits[] = {100, 200, 300, 400, 500, 600};
  for (int row = 0; row < 6; ++row) setMoney(F12, row, credits[row]);
  setMoney(F12, lines::it203_att::accumulation_distribution_tax, 5000);
  setMoney(F12, lines::it203_att::trust_paid_tax, 1000);
  setMoney(F12, lines::it203_att::lump_sum_tax, 10);
  setMoney(F12, lines::it203_att::part_year_city_tax, 1);
  setMoney(F12, lines::it203_att::city_minimum_tax, 2);
  setMoney(F12, lines::it203_att::city_lump_sum_tax, 3);

  // 5000 less the 1000 paid by the trust is 4000, and the lump sum tax of 10 makes 4010. The 500
  // in row 4 counts in the 2100 of credits but is not among the carried values checked below.
  computeForm12(program());

  EXPECT_EQ(money(F12, lines::it203_att::total_credits), 2100);
  EXPECT_EQ(money(F12, lines::it203_att::accumulation_distribution_tax_due), 4000);
  EXPECT_EQ(money(F12, lines::it203_att::total_other_taxes), 4010);
  EXPECT_EQ(money(F12, lines::it203_att::total_city_taxes), 6);
  EXPECT_EQ(money(F11, lines::it203::other_credits), 2100);
  EXPECT_EQ(money(F11, lines::it203::other_state_taxes), 4010);
  EXPECT_EQ(money(F11, lines::it203::other_city_taxes), 6);
  const CarryBlock& carry = program().carry;
  EXPECT_EQ(carry.attachedOtherStateCredit(), 100);
  EXPECT_EQ(carry.attachedAccumulationCredit(), 200);
  EXPECT_EQ(carry.attachedInvestmentCredit(), 300);
  EXPECT_EQ(carry.attachedMortgageRecordingCredit(), 400);
  EXPECT_EQ(carry.attachedOtherCredits(), 600);
}

TEST_F(Form11Test, FormTwelveCopiesLimitTheCreditsAndReduceTheTax) {
  fillPartYearReturn();
  // With a copy of form 12 present, computing form 11 also takes in form 12's amounts. Both
  // credits are held to the same 746.00 - 740.00 = 6.00 without reducing each other's room, so the
  // tax drops by 12.00 to 734.00. The 740.00 then exceeds the allocated 183.50, which stops at 0
  // before the other state taxes are added.
  giveCopies(F12);
  setMoney(F12, lines::it203_att::other_state_credit, 74000);
  setMoney(F12, lines::it203_att::accumulation_distribution_tax, 1000);
  compute();
  EXPECT_EQ(money(F11, lines::it203::care_credit), 600);  // 746.00 - 740.00 - 0
  EXPECT_EQ(money(F11, lines::it203::state_household_credit), 600);
  EXPECT_EQ(money(F11, lines::it203::tax_after_credits), 73400);
  EXPECT_EQ(money(F11, lines::it203::allocated_state_tax), 18350);  // 25 % of 734.00
  EXPECT_EQ(money(F11, lines::it203::other_credits), 74000);
  EXPECT_EQ(money(F11, lines::it203::allocated_tax_after_credits), 0);
  EXPECT_EQ(money(F11, lines::it203::other_state_taxes), 1000);
  EXPECT_EQ(money(F11, lines::it203::total_state_taxes), 1000);
}

TEST_F(Form11Test, EarningsTaxesAndPaymentsWithTheirForms) {
  fillPartYearReturn();
  giveCopies(5, 1);
  giveCopies(6, 2);
  giveCopies(8);
  // Carried amounts are numbered from copy 1 and summed over the copies present: 40 + 60 = 100 for
  // form 6. Total taxes are 17025 + 405 of local taxes + 7 = 17437, and form 8 brings payments to
  // 20000 + 3000.
  program().carry.setCityEarningsTax(1, 300);
  program().carry.setYonkersEarningsTax(1, 40);
  program().carry.setYonkersEarningsTax(2, 60);
  setMoney(8, 0, 2500);
  setMoney(8, 3, 500);
  setMoney(F11, lines::it203::other_local_taxes, 5);
  setMoney(F11, lines::it203::other_amounts, 7);
  compute();
  EXPECT_EQ(money(F11, lines::it203::city_earnings_tax), 300);
  EXPECT_EQ(money(F11, lines::it203::yonkers_earnings_tax), 100);
  EXPECT_EQ(money(F11, lines::it203::total_local_taxes), 405);
  EXPECT_EQ(money(F11, lines::it203::total_taxes), 17437);
  EXPECT_EQ(money(F11, lines::it203::estimated_payments), 3000);
  EXPECT_EQ(money(F11, lines::it203::total_payments), 23000);
  EXPECT_EQ(money(F11, lines::it203::overpayment), 5563);
}

TEST_F(Form11Test, BalanceDueAndPenaltyBox) {
  fillPartYearReturn();
  // Tax of 17025 less 1000 withheld leaves 16025 due. The penalty marks its box but is not added
  // to that amount, and the 500 meant for next year is cleared because there is no overpayment.
  setMoney(F11, lines::it203::state_tax_withheld, 1000);
  setMoney(F11, lines::it203::penalty, 250);
  compute();
  EXPECT_EQ(money(F11, lines::it203::overpayment), 0);
  EXPECT_EQ(money(F11, lines::it203::applied_to_next_year), 0);
  EXPECT_EQ(money(F11, lines::it203::balance_due), 16025);
  EXPECT_EQ(charAt(F11, lines::it203::penalty_included), 'X');
}

}  // namespace
}  // namespace nytax::testing
