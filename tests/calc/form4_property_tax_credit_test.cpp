#include "calc/form_computations.h"
#include "calc/supporting_form_fixture.h"

namespace nytax::testing {
namespace {

constexpr int F4 = 4;

class Form4Test : public SupportingFormTest {
 protected:
  Form4Test() {
    for (int row : {3, 7, 9, 10}) setChar(F4, row, ' ');
    setChar(FORM_RESIDENT, 20, 'N');
  }
  // A homeowner with household income 1100000 (percentage 5.50 %) and property tax 100000.
  void enterOwner() {
    setMoney(FORM_RESIDENT, 43, 1000000);
    setMoney(FORM_RESIDENT, 44, 10000);
    setMoney(F4, 54, 90000);
    setMoney(F4, 18, 100000);
  }
};

TEST_F(Form4Test, HomeownerCreditIsLimitedByTheMaximum) {
  enterOwner();
  computeForm4(program());

  EXPECT_EQ(charAt(F4, 13), 'X');
  EXPECT_EQ(charAt(F4, 12), ' ');
  EXPECT_EQ(charAt(F4, 17), 'X');
  EXPECT_EQ(charAt(F4, 16), ' ');
  EXPECT_EQ(money(F4, 21), 100000);
  EXPECT_EQ(money(F4, 52), 1000000);
  EXPECT_EQ(money(F4, 53), 10000);
  EXPECT_EQ(money(F4, 59), 1100000);
  EXPECT_EQ(money(F4, 61), 1100000);
  EXPECT_EQ(money(F4, 60), 100000);
  EXPECT_EQ(money(F4, 62), 550);
  EXPECT_EQ(money(F4, 63), 60500);
  EXPECT_EQ(money(F4, 64), 39500);
  EXPECT_EQ(money(F4, 65), 19750);
  EXPECT_EQ(money(F4, 66), 5500);
  EXPECT_EQ(money(F4, 67), 5500);
  EXPECT_EQ(money(F4, 68), 5500);
}

// A renter of 65 or over: the rent percentage is limited to 50.00 %, a quarter of the rest
// counts as property tax, and the credit is a quarter of the excess.
TEST_F(Form4Test, RenterCreditFromTheRentEquivalent) {
  setChar(F4, 3, 'X');
  setMoney(FORM_RESIDENT, 43, 200000);
  setMoney(F4, 20, 10000);
  setMoney(F4, 22, 600000);
  setMoney(F4, 23, 6000);

  computeForm4(program());

  EXPECT_EQ(charAt(F4, 16), 'X');
  EXPECT_EQ(charAt(F4, 17), ' ');
  EXPECT_EQ(money(F4, 23), 5000);
  EXPECT_EQ(money(F4, 24), 300000);
  EXPECT_EQ(money(F4, 25), 300000);
  EXPECT_EQ(money(F4, 26), 75000);
  EXPECT_EQ(money(F4, 60), 85000);
  EXPECT_EQ(money(F4, 62), 350);
  EXPECT_EQ(money(F4, 63), 7000);
  EXPECT_EQ(money(F4, 64), 78000);
  EXPECT_EQ(money(F4, 65), 19500);
  EXPECT_EQ(money(F4, 66), 35800);
  EXPECT_EQ(money(F4, 68), 19500);
}

TEST_F(Form4Test, RentEquivalentAboveTheCeilingIsDropped) {
  setMoney(F4, 18, 5000);
  setMoney(F4, 22, 1200000);
  computeForm4(program());
  EXPECT_EQ(money(F4, 25), 1200000);
  EXPECT_EQ(money(F4, 26), 0);
  EXPECT_EQ(money(F4, 60), 5000);
}

// A dependent, or any of the marks that rule the credit out, zeroes the credit and touches
// nothing else.
TEST_F(Form4Test, NoCreditForADependentOrADisqualifyingMark) {
  for (int mark : {0, 7, 9, 10}) {
    SCOPED_TRACE(mark);
    setChar(FORM_RESIDENT, 20, mark == 0 ? 'Y' : 'N');
    for (int row : {7, 9, 10}) setChar(F4, row, row == mark ? 'X' : ' ');
    setMoney(F4, 18, 100);
    setMoney(F4, 21, 1234);
    setMoney(F4, 67, 55);
    setMoney(F4, 68, 66);
    computeForm4(program());
    EXPECT_EQ(charAt(F4, 12), mark == 0 ? 'X' : ' ');
    EXPECT_EQ(charAt(F4, 13), mark == 0 ? ' ' : 'X');
    EXPECT_EQ(money(F4, 67), 0);
    EXPECT_EQ(money(F4, 68), 0);
    EXPECT_EQ(money(F4, 21), 1234);
  }
}

TEST_F(Form4Test, HouseholdIncomeLimit) {
  setMoney(F4, 18, 200000);
  setMoney(FORM_RESIDENT, 43, 1800000);
  computeForm4(program());
  EXPECT_EQ(money(F4, 62), 650);
  EXPECT_EQ(money(F4, 63), 117000);
  EXPECT_EQ(money(F4, 65), 41500);
  EXPECT_EQ(money(F4, 66), 4100);
  EXPECT_EQ(money(F4, 68), 4100);

  setMoney(FORM_RESIDENT, 43, 1800001);
  computeForm4(program());
  for (int row = 62; row <= 68; ++row) EXPECT_EQ(money(F4, row), 0) << row;
  EXPECT_EQ(money(F4, 60), 200000);
}

struct MaximumCase {
  char elderly;
  Money income;
  Money maximum;
};

class Form4MaximumTest : public Form4Test, public ::testing::WithParamInterface<MaximumCase> {};

TEST_P(Form4MaximumTest, MaximumFallsForEachFullStepOfIncome) {
  setChar(F4, 3, GetParam().elderly);
  setMoney(FORM_RESIDENT, 43, GetParam().income);
  computeForm4(program());
  EXPECT_EQ(money(F4, 66), GetParam().maximum);
}

INSTANTIATE_TEST_SUITE_P(
    Incomes, Form4MaximumTest,
    ::testing::Values(MaximumCase{'X', 0, 37500}, MaximumCase{'X', 100000, 37500},
                      MaximumCase{'X', 100001, 35800}, MaximumCase{'X', 1800000, 8600},
                      MaximumCase{'X', -500000, 37500}, MaximumCase{' ', 100000, 7500},
                      MaximumCase{' ', 100001, 7300}, MaximumCase{' ', 1650000, 4300}));

TEST_F(Form4Test, OverriddenPropertyTaxLineIsUsedAsTyped) {
  enterOwner();
  setMoney(F4, 60, 80000);
  overrideLine(F4, 60);
  computeForm4(program());
  EXPECT_EQ(money(F4, 60), 80000);
  EXPECT_EQ(money(F4, 64), 19500);
}

// A claimed credit put on the last line stands only while it is below the allowed credit.
TEST_F(Form4Test, LeftAloneCreditLineKeepsOnlyASmallerAmount) {
  enterOwner();
  overrideLine(F4, 68);
  setMoney(F4, 68, 1000);
  computeForm4(program());
  EXPECT_EQ(money(F4, 68), 1000);

  setMoney(F4, 68, 9000);
  computeForm4(program());
  EXPECT_EQ(money(F4, 68), 5500);
}

}  // namespace
}  // namespace nytax::testing
