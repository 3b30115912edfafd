#include <gtest/gtest.h>

#include "ui/result_line.h"
#include "calc/form_computations.h"
#include "calc/recalculation.h"
#include "calc/supporting_form_fixture.h"

namespace nytax::testing {
namespace {

constexpr int F11 = FORM_NONRESIDENT;
constexpr int F12 = 12;

class Form11Test : public SupportingFormTest {
 protected:
  Form11Test() { program().copies[0].formType = FORM_NONRESIDENT; }

  // A single part-year filer: $20,000 of wages, $5,000 of them in New York State.
  void fillPartYearReturn() {
    setMoney(F11, 26, 2000000);
    setMoney(F11, 27, 500000);
    setMoney(F11, 106, 10000);
    setMoney(F11, 124, 20000);
    setMoney(F11, 131, 500);
  }
  void compute() { computeForm11(program()); }
};

TEST_F(Form11Test, PartYearReturnWorkedThroughEveryStep) {
  fillPartYearReturn();
  compute();

  const struct {
    int row;
    Money value;
  } expected[] = {
      {59, 2000000},
      {60, 500000},
      {64, 2000000},
      {65, 500000},
      {70, 2000000},
      {78, 0},
      {79, 2000000},
      {94, 0},
      {95, 2000000},
      {96, 600000},
      {99, 1400000},
      {101, 0},
      {102, 1400000},
      // Midpoint 14,025: 665 + 1,025 x 7.875 % = 745.71875.
      {103, 74600},
      {107, 2000},
      {108, 4500},
      {109, 6500},
      {110, 68100},
      // 25.00 % of 681.00.
      {111, 2500},
      {112, 17025},
      {114, 17025},
      {116, 17025},
      {121, 0},
      {123, 17025},
      {128, 20000},
      {129, 2975},
      {130, 2475},
      {131, 500},
      {132, 0},
  };
  for (const auto& e : expected) EXPECT_EQ(money(F11, e.row), e.value) << "11:" << e.row;
  EXPECT_EQ(charAt(F11, 97), 'X');
  EXPECT_EQ(charAt(F11, 98), ' ');
  EXPECT_EQ(charAt(F11, 133), ' ');

  showResultLine(program());
  EXPECT_EQ(test().screenRow(24).substr(0, 45), "   TAX =          170.25  REFUND =      29.75");
}

TEST_F(Form11Test, IncomePercentageFollowsTheTwoColumns) {
  const struct {
    Money federal;
    Money state;
    BasisPoints percentage;
    Money allocated;
  } cases[] = {
      {0, 0, 0, 0},
      // 161.00 of tax less 45.00 household credit, times 150 %.
      {1000000, 1500000, 15000, 17400},
  };
  for (const auto& c : cases) {
    setMoney(F11, 26, c.federal);
    setMoney(F11, 27, c.state);
    compute();
    EXPECT_EQ(money(F11, 111), c.percentage) << c.federal << " " << c.state;
    EXPECT_EQ(money(F11, 112), c.allocated) << c.federal << " " << c.state;
  }
}

TEST_F(Form11Test, DeductionBoxesCompareTheDeductionUsedWithTheItemizedOne) {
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
    setMoney(F11, 26, 3000000);
    setMoney(F11, 80, c.itemized);
    program().data.fieldStatus[FORM_RESIDENT][96] = c.overridden ? STATUS_OVERRIDE : 0;
    if (c.overridden) setMoney(F11, 96, c.used);
    compute();
    EXPECT_EQ(money(F11, 96), c.used) << c.itemized;
    EXPECT_EQ(charAt(F11, 97), c.standardBox) << c.itemized;
    EXPECT_EQ(charAt(F11, 98), c.itemizedBox) << c.itemized;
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
  for (const auto& c : cases) {
    program().options.roundToDollars = c.option;
    setChar(F11, 18, '3');
    setShort(F11, 25, 1);
    setMoney(F11, 26, 1000000);
    setMoney(F11, 27, 1000000);
    program().carry.setAttachedOtherStateCredit(c.carriedCredit);
    compute();
    EXPECT_EQ(money(F11, 103), 21100) << c.carriedCredit;
    EXPECT_EQ(money(F11, 108), c.household) << c.carriedCredit << c.option;
    EXPECT_EQ(money(F11, 110), c.afterCredits) << c.carriedCredit << c.option;
  }
}

TEST_F(Form11Test, LinesLeftAloneKeepTheirValues) {
  fillPartYearReturn();
  setMoney(F11, 32, 30000);
  const struct {
    int row;
    Money kept;
  } cases[] = {{71, 111}, {102, 1250000}, {108, 333}};
  for (const auto& c : cases) {
    overrideLine(F11, c.row);
    setMoney(F11, c.row, c.kept);
  }
  compute();
  for (const auto& c : cases) EXPECT_EQ(money(F11, c.row), c.kept) << "11:" << c.row;
  EXPECT_EQ(money(F11, 78), 111);
  EXPECT_EQ(money(F11, 103), 63200);  // midpoint 12,525: 525 + 1,525 x 7 % = 631.75
}

TEST_F(Form11Test, LinesWithAStatementShowSeeStatement) {
  setText(F11, 56, "Other");
  setText(F11, 68, "Other");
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
  setMoney(F12, 7, 5000);
  setMoney(F12, 8, 1000);
  setMoney(F12, 11, 10);
  setMoney(F12, 15, 1);
  setMoney(F12, 16, 2);
  setMoney(F12, 17, 3);

  computeForm12(program());

  EXPECT_EQ(money(F12, 6), 2100);
  EXPECT_EQ(money(F12, 9), 4000);
  EXPECT_EQ(money(F12, 14), 4010);
  EXPECT_EQ(money(F12, 18), 6);
  EXPECT_EQ(money(F11, 113), 2100);
  EXPECT_EQ(money(F11, 115), 4010);
  EXPECT_EQ(money(F11, 118), 6);
  const CarryBlock& carry = program().carry;
  EXPECT_EQ(carry.attachedOtherStateCredit(), 100);
  EXPECT_EQ(carry.attachedAccumulationCredit(), 200);
  EXPECT_EQ(carry.attachedInvestmentCredit(), 300);
  EXPECT_EQ(carry.attachedMortgageRecordingCredit(), 400);
  EXPECT_EQ(carry.attachedOtherCredits(), 600);
}

TEST_F(Form11Test, FormTwelveCopiesLimitTheCreditsAndReduceTheTax) {
  fillPartYearReturn();
  giveCopies(F12);
  setMoney(F12, 0, 74000);
  setMoney(F12, 7, 1000);
  compute();
  EXPECT_EQ(money(F11, 107), 600);  // 746.00 - 740.00 - 0
  EXPECT_EQ(money(F11, 108), 600);
  EXPECT_EQ(money(F11, 110), 73400);
  EXPECT_EQ(money(F11, 112), 18350);  // 25 % of 734.00
  EXPECT_EQ(money(F11, 113), 74000);
  EXPECT_EQ(money(F11, 114), 0);
  EXPECT_EQ(money(F11, 115), 1000);
  EXPECT_EQ(money(F11, 116), 1000);
}

TEST_F(Form11Test, EarningsTaxesAndPaymentsWithTheirForms) {
  fillPartYearReturn();
  giveCopies(5, 1);
  giveCopies(6, 2);
  giveCopies(8);
  program().carry.setCityEarningsTax(1, 300);
  program().carry.setYonkersEarningsTax(1, 40);
  program().carry.setYonkersEarningsTax(2, 60);
  setMoney(8, 0, 2500);
  setMoney(8, 3, 500);
  setMoney(F11, 120, 5);
  setMoney(F11, 122, 7);
  compute();
  EXPECT_EQ(money(F11, 117), 300);
  EXPECT_EQ(money(F11, 119), 100);
  EXPECT_EQ(money(F11, 121), 405);
  EXPECT_EQ(money(F11, 123), 17437);
  EXPECT_EQ(money(F11, 127), 3000);
  EXPECT_EQ(money(F11, 128), 23000);
  EXPECT_EQ(money(F11, 129), 5563);
}

TEST_F(Form11Test, BalanceDueAndPenaltyBox) {
  fillPartYearReturn();
  setMoney(F11, 124, 1000);
  setMoney(F11, 134, 250);
  compute();
  EXPECT_EQ(money(F11, 129), 0);
  EXPECT_EQ(money(F11, 131), 0);
  EXPECT_EQ(money(F11, 132), 16025);
  EXPECT_EQ(charAt(F11, 133), 'X');
}

}  // namespace
}  // namespace nytax::testing
