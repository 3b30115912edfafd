#include "calc/form_computations.h"
#include "calc/supporting_form_fixture.h"

namespace nytax::testing {
namespace {

constexpr int F3 = 3;

class Form3Test : public SupportingFormTest {
 protected:
  // Both columns of preference items and deductions; the second column's base is 1000000
  // before the specific deduction, the first column's ends below zero.
  void enterItems() {
    setMoney(F3, 2, 300000);
    setMoney(F3, 4, 50000);
    setMoney(F3, 22, 400000);
    setMoney(F3, 3, 1000000);
    setMoney(F3, 5, 200000);
    setMoney(F3, 7, 300000);
    setMoney(F3, 19, 100000);
    setMoney(F3, 23, 100000);
    setMoney(F3, 40, 100000);
  }
};

TEST_F(Form3Test, ColumnsDeductionsAndTaxes) {
  enterItems();
  setChar(FORM_RESIDENT, 92, 'Y');

  computeForm3(program());

  EXPECT_EQ(charAt(F3, 0), 'X');
  EXPECT_EQ(charAt(F3, 1), ' ');
  EXPECT_EQ(money(F3, 16), 350000);
  EXPECT_EQ(money(F3, 17), 1500000);
  EXPECT_EQ(money(F3, 20), 350000);
  EXPECT_EQ(money(F3, 21), 1600000);
  EXPECT_EQ(money(F3, 28), 50000);
  EXPECT_EQ(money(F3, 29), 200000);
  EXPECT_EQ(money(F3, 31), 300000);
  EXPECT_EQ(money(F3, 32), 450000);
  EXPECT_EQ(money(F3, 33), 600000);
  EXPECT_EQ(money(F3, 34), 0);
  EXPECT_EQ(money(F3, 35), 1000000);
  EXPECT_EQ(money(F3, 36), 500000);
  EXPECT_EQ(money(F3, 37), 500000);
  EXPECT_EQ(money(F3, 38), 0);
  EXPECT_EQ(money(F3, 41), 400000);
  EXPECT_EQ(money(F3, 42), 24000);
  EXPECT_EQ(money(F3, 43), 10000);
  EXPECT_EQ(program().carry.minimumTaxState(), 24000);
  EXPECT_EQ(program().carry.minimumTaxCity(), 10000);
}

struct StatusCase {
  char status;
  Money deduction;
  Money stateTax;
};

class Form3StatusTest : public Form3Test, public ::testing::WithParamInterface<StatusCase> {};

TEST_P(Form3StatusTest, MarriedFilingSeparatelyHasTheSmallerDeductionAndNoCityTaxOutside) {
  enterItems();
  setChar(FORM_RESIDENT, 18, GetParam().status);
  setMoney(F3, 43, 777);  // no city tax for a nonresident of the city

  computeForm3(program());

  EXPECT_EQ(money(F3, 36), GetParam().deduction);
  EXPECT_EQ(money(F3, 42), GetParam().stateTax);
  EXPECT_EQ(money(F3, 43), 0);
  EXPECT_EQ(program().carry.minimumTaxCity(), 0);
}

INSTANTIATE_TEST_SUITE_P(Statuses, Form3StatusTest,
                         ::testing::Values(StatusCase{'1', 500000, 24000},
                                           StatusCase{'2', 500000, 24000},
                                           StatusCase{'3', 250000, 39000},
                                           StatusCase{'4', 500000, 24000},
                                           StatusCase{'5', 500000, 24000}));

// The base reduction: form 1's credits less those form 2 carried, not below zero.
TEST_F(Form3Test, CreditsBeyondForm2ReduceTheBase) {
  setMoney(F3, 3, 1500000);
  setMoney(FORM_RESIDENT, 87, 200000);
  setMoney(FORM_RESIDENT, 88, 30000);
  CarryBlock& carry = program().carry;
  carry.setAttachedOtherStateCredit(10000);
  carry.setAttachedAccumulationCredit(20000);
  carry.setAttachedInvestmentCredit(1000);
  carry.setAttachedMortgageRecordingCredit(2000);
  carry.setAttachedOtherCredits(3000);

  computeForm3(program());
  EXPECT_EQ(money(F3, 38), 134000);
  EXPECT_EQ(money(F3, 39), 866000);  // 1500000 - 500000 - 134000

  setMoney(FORM_RESIDENT, 87, 0);
  computeForm3(program());
  EXPECT_EQ(money(F3, 38), 0);
  EXPECT_EQ(money(F3, 39), 1000000);
}

}  // namespace
}  // namespace nytax::testing
