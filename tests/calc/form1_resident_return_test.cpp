#include <gtest/gtest.h>

#include <string>

#include "ui/result_line.h"
#include "calc/form_computations.h"
#include "calc/recalculation.h"
#include "calc/supporting_form_fixture.h"

namespace nytax::testing {
namespace {

constexpr int F1 = FORM_RESIDENT;

class Form1Test : public SupportingFormTest {
 protected:
  // Married filing jointly, three exemptions and one dependent, wages and interest,
  // itemized deductions below the standard deduction, a New York City and Yonkers
  // resident with withholding that exceeds the tax.
  void fillJointReturn() {
    setChar(F1, 18, '2');
    setShort(F1, 22, 3);
    setMoney(F1, 23, 1500000);
    setMoney(F1, 26, 50000);
    setMoney(F1, 58, 300000);
    setMoney(F1, 59, 200000);
    setShort(F1, 78, 1);
    setMoney(F1, 83, 8000);
    setChar(F1, 92, 'Y');
    setChar(F1, 98, 'Y');
    setMoney(F1, 106, 20000);
    setMoney(F1, 113, 1000);
  }
  void compute() { computeForm1(program()); }
};

TEST_F(Form1Test, JointReturnWorkedThroughEveryStep) {
  fillJointReturn();
  compute();

  const struct {
    int row;
    Money value;
  } expected[] = {
      {40, 1550000},
      {43, 1550000},
      {48, 1550000},
      {49, 50000},
      {50, 0},
      {56, 50000},
      {57, 1500000},
      {66, 500000},
      {68, 500000},
      {70, 500000},
      {71, 0},
      {72, 500000},
      {73, 1500000},
      {74, 950000},
      {77, 550000},
      {79, 100000},
      {80, 450000},
      // Midpoint 4,525 x 4 %.
      {81, 18100},
      // 20 % of $80.
      {84, 1600},
      // 45.00 + 3 x 15.00, within 181.00 - 16.00.
      {85, 9000},
      {88, 10600},
      {89, 7500},
      {91, 7500},
      // Midpoint 4,525 x 2.2 % = 99.55, whole dollars; 3 x 25.00 city household credit.
      {93, 10000},
      {94, 7500},
      {95, 2500},
      // 15 % of 75.00.
      {99, 1125},
      {102, 3625},
      {104, 11125},
      {110, 20000},
      {111, 8875},
      {112, 7875},
      {113, 1000},
      {114, 0},
  };
  for (const auto& e : expected) EXPECT_EQ(money(F1, e.row), e.value) << "1:" << e.row;
  EXPECT_EQ(charAt(F1, 75), 'X');
  EXPECT_EQ(charAt(F1, 76), ' ');
  EXPECT_EQ(charAt(F1, 115), ' ');
}

TEST_F(Form1Test, ResultLineShowsTheTaxAndTheRefund) {
  fillJointReturn();
  compute();
  program().screen.attributes[ATTR_MESSAGE] = 0x1E;
  program().screen.currentAttribute = 0x07;

  showResultLine(program());

  EXPECT_EQ(test().screenRow(24).substr(0, 53),
            "   TAX =          111.25  REFUND =      88.75        ");
  EXPECT_EQ(test().attributeAt(24, 1), 0x07);
  EXPECT_EQ(test().attributeAt(24, 4), 0x1E);
  EXPECT_EQ(test().attributeAt(24, 53), 0x07);
}

TEST_F(Form1Test, ResultLineShowsTheBalanceDueWithoutOverpayment) {
  fillJointReturn();
  setMoney(F1, 106, 10000);
  compute();
  EXPECT_EQ(money(F1, 114), 1125);
  EXPECT_EQ(money(F1, 113), 0);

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
  } cases[] = {{49, 12345}, {74, 1000000}, {80, 1250000}, {85, 777},
               {93, 4321},  {94, 11},      {99, 999}};
  for (const auto& c : cases) {
    fillJointReturn();
    for (auto& status : program().data.fieldStatus[F1]) status = 0;
    setMoney(F1, c.row, c.kept);
    program().data.fieldStatus[F1][c.row] = c.row == 49 ? 5 : STATUS_OVERRIDE;
    compute();
    EXPECT_EQ(money(F1, c.row), c.kept) << "1:" << c.row;
  }
}

TEST_F(Form1Test, ValuesLeftAloneFeedTheLinesAfterThem) {
  fillJointReturn();
  overrideLine(F1, 80);
  setMoney(F1, 80, 1250000);  // midpoint 12,525: 440 + 1,525 x 5 % = 516.25
  setChar(F1, 75, '?');
  setChar(F1, 76, '?');
  overrideLine(F1, 74);
  setMoney(F1, 74, 1000000);
  compute();
  EXPECT_EQ(money(F1, 81), 51600);
  EXPECT_EQ(money(F1, 77), 500000);
  EXPECT_EQ(charAt(F1, 75), '?');
  EXPECT_EQ(charAt(F1, 76), '?');
}

TEST_F(Form1Test, LinesComputedAlwaysIgnoreTheirStatus) {
  fillJointReturn();
  setMoney(F1, 37, 4000);
  for (int row : {50, 71, 79, 81, 104}) {
    overrideLine(F1, row);
    setMoney(F1, row, 1);
  }
  compute();
  EXPECT_EQ(money(F1, 50), 4000);
  EXPECT_EQ(money(F1, 71), 0);
  EXPECT_EQ(money(F1, 79), 100000);
  EXPECT_EQ(money(F1, 81), 18100);
  EXPECT_EQ(money(F1, 104), 11125);
}

TEST_F(Form1Test, LinesWithAStatementShowSeeStatement) {
  setText(F1, 38, "Prizes");
  setText(F1, 41, "Alimony");
  setText(F1, 46, "Other");
  setText(F1, 54, "Other");
  setMoney(F1, 39, 70000);
  program().data.fieldStatus[F1][39] = 3;  // a statement copy attached
  program().data.fieldStatus[F1][47] = STATUS_OVERRIDE;
  compute();
  EXPECT_EQ(readText(program(), F1, 38), "See Statement       ");
  EXPECT_EQ(readText(program(), F1, 41), "Alimony");
  EXPECT_EQ(readText(program(), F1, 46), "See Statement       ");
  EXPECT_EQ(readText(program(), F1, 54), "Other");
  EXPECT_EQ(money(F1, 40), 70000);
}

TEST_F(Form1Test, SingleDependentFilerGetsTheSmallDeductionAndNoCredits) {
  setChar(F1, 20, 'Y');
  setShort(F1, 22, 1);
  setShort(F1, 78, 2);
  setMoney(F1, 23, 400000);
  setChar(F1, 92, 'Y');
  compute();
  EXPECT_EQ(money(F1, 74), 280000);
  EXPECT_EQ(money(F1, 79), 0);
  EXPECT_EQ(money(F1, 80), 120000);
  EXPECT_EQ(money(F1, 81), 4900);  // midpoint 1,225 x 4 %
  EXPECT_EQ(money(F1, 85), 0);
  EXPECT_EQ(money(F1, 93), 2700);  // 1,225 x 2.2 % = 26.95
  EXPECT_EQ(money(F1, 94), 0);
}

TEST_F(Form1Test, EqualDeductionsMarkTheItemizedBox) {
  setMoney(F1, 23, 2000000);
  setMoney(F1, 58, 600000);
  compute();
  EXPECT_EQ(money(F1, 74), 600000);
  EXPECT_EQ(charAt(F1, 75), ' ');
  EXPECT_EQ(charAt(F1, 76), 'X');
}

TEST_F(Form1Test, SubtractionLineIsLimitedByFilingStatus) {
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
    setChar(F1, 18, c.status);
    setMoney(F1, 52, c.typed);
    compute();
    EXPECT_EQ(money(F1, 52), c.kept) << c.status << " " << c.typed;
  }
}

// Married filing separately: the state household credit is halved before its limit, the
// city credit is half through the basis points.
TEST_F(Form1Test, SeparateFilersHalveTheHouseholdCredits) {
  fillJointReturn();
  setChar(F1, 18, '3');
  setShort(F1, 22, 1);
  setMoney(F1, 106, 0);
  setMoney(F1, 113, 500);
  compute();
  EXPECT_EQ(money(F1, 74), 500000);  // itemized: more than 4,750
  EXPECT_EQ(charAt(F1, 76), 'X');
  EXPECT_EQ(money(F1, 80), 900000);
  EXPECT_EQ(money(F1, 81), 40700);  // 345 + 1,025 x 6 % = 406.50
  EXPECT_EQ(money(F1, 85), 3000);   // (45.00 + 15.00) / 2
  EXPECT_EQ(money(F1, 93), 20400);  // 176 + 1,025 x 2.7 % = 203.675
  EXPECT_EQ(money(F1, 94), 1250);   // 25.00 / 2
  EXPECT_EQ(money(F1, 111), 0);
  EXPECT_EQ(money(F1, 113), 0);
  EXPECT_EQ(money(F1, 114), money(F1, 104));
}

TEST_F(Form1Test, CarriedCreditsOfAnEarlierFormTwoStillLimitTheHouseholdCredit) {
  fillJointReturn();
  program().carry.setAttachedOtherStateCredit(10000);
  program().carry.setAttachedInvestmentCredit(5000);
  compute();
  EXPECT_EQ(money(F1, 84), 1600);  // limited by 1:81 only
  EXPECT_EQ(money(F1, 85), 1500);  // 181.00 - 100.00 - 50.00 - 16.00
}

TEST_F(Form1Test, FormTwoCopiesLimitTheTwentyPercentCredit) {
  fillJointReturn();
  giveCopies(2);
  setMoney(2, 0, 500);
  setMoney(2, 1, 17000);
  compute();
  EXPECT_EQ(money(F1, 87), 17500);
  EXPECT_EQ(money(F1, 84), 600);  // 181.00 - 5.00 - 170.00
  EXPECT_EQ(money(F1, 85), 0);
  EXPECT_EQ(money(F1, 88), 18100);
  EXPECT_EQ(money(F1, 89), 0);
}

TEST_F(Form1Test, EarningsTaxLinesSumTheCarriedCopiesOnlyWhenThereAreCopies) {
  setMoney(F1, 96, 4444);
  setMoney(F1, 100, 5555);
  compute();
  EXPECT_EQ(money(F1, 96), 4444);
  EXPECT_EQ(money(F1, 100), 5555);

  giveCopies(5, 2);
  giveCopies(6, 1);
  program().carry.setCityEarningsTax(1, 100);
  program().carry.setCityEarningsTax(2, 250);
  program().carry.setYonkersEarningsTax(1, 70);
  program().carry.setYonkersEarningsTax(2, 9999);  // no second copy of form 6
  compute();
  EXPECT_EQ(money(F1, 96), 350);
  EXPECT_EQ(money(F1, 100), 70);
  EXPECT_EQ(money(F1, 102), 420);
}

TEST_F(Form1Test, PenaltyMarksItsBox) {
  setMoney(F1, 116, 100);
  compute();
  EXPECT_EQ(charAt(F1, 115), 'X');
  setMoney(F1, 116, 0);
  compute();
  EXPECT_EQ(charAt(F1, 115), ' ');
}

TEST_F(Form1Test, NoTaxWhileTheFilingStatusIsBlank) {
  fillJointReturn();
  setChar(F1, 18, ' ');
  compute();
  EXPECT_EQ(money(F1, 74), 500000);  // no standard deduction: the itemized one
  EXPECT_EQ(money(F1, 81), 0);
  EXPECT_EQ(money(F1, 93), 0);
  EXPECT_EQ(money(F1, 85), 0);
}

}  // namespace
}  // namespace nytax::testing
