#include "calc/form_computations.h"
#include "calc/supporting_form_fixture.h"

namespace nytax::testing {
namespace {

constexpr int F9 = 9;

class Form9Test : public SupportingFormTest {
 protected:
  // Status '2', federal income 2100000 (household-credit base 5000), tax 150000; 40.00 % of
  // the income is taxed by the other state.
  void enterReturn() {
    setChar(FORM_RESIDENT, 18, '2');
    setMoney(FORM_RESIDENT, 23, 1500000);
    setMoney(FORM_RESIDENT, 24, 100000);
    setMoney(FORM_RESIDENT, 39, 7);
    setMoney(FORM_RESIDENT, 42, 9);
    setMoney(FORM_RESIDENT, 43, 2100000);
    setMoney(FORM_RESIDENT, 44, 20000);
    setMoney(FORM_RESIDENT, 47, 30000);
    setMoney(FORM_RESIDENT, 56, 10000);
    setMoney(FORM_RESIDENT, 81, 150000);
    setMoney(FORM_RESIDENT, 84, 5000);
    setMoney(F9, 1, 800000);
    setMoney(F9, 3, 50000);
    setMoney(F9, 35, 50000);
    setMoney(F9, 41, 60000);
    setMoney(F9, 42, 80000);
    setMoney(F9, 46, 60000);
  }
  // A tax paid to a city of the other state.
  void enterLocalTax(Money credit) {
    setMoney(F9, 52, 30000);
    setMoney(F9, 53, 5000);
    setMoney(F9, 54, 5000);
    setMoney(F9, 57, 8000);
    setMoney(F9, 59, 3000);
    setMoney(F9, 69, credit);
  }
};

TEST_F(Form9Test, CreditIsLimitedByTheShareOfIncome) {
  enterReturn();
  enterLocalTax(10000);

  computeForm9(program());

  EXPECT_EQ(money(F9, 0), 1500000);
  EXPECT_EQ(money(F9, 2), 100000);
  EXPECT_EQ(money(F9, 30), 7);
  EXPECT_EQ(money(F9, 34), 9);
  EXPECT_EQ(money(F9, 36), 2100000);
  EXPECT_EQ(money(F9, 33), 850000);
  EXPECT_EQ(money(F9, 37), 800000);
  EXPECT_EQ(money(F9, 38), 40000);
  EXPECT_EQ(money(F9, 39), 2140000);
  EXPECT_EQ(money(F9, 40), 800000);
  EXPECT_EQ(money(F9, 43), 2200000);
  EXPECT_EQ(money(F9, 44), 880000);
  EXPECT_EQ(money(F9, 47), 140000);
  EXPECT_EQ(money(F9, 48), 4000);
  EXPECT_EQ(money(F9, 49), 56000);
  EXPECT_EQ(money(F9, 50), 56000);
  EXPECT_EQ(money(F9, 55), 10000);
  EXPECT_EQ(money(F9, 56), 20000);
  EXPECT_EQ(money(F9, 58), 28000);
  EXPECT_EQ(money(F9, 60), 25000);
  EXPECT_EQ(money(F9, 61), 140000);
  EXPECT_EQ(money(F9, 62), 4000);
  EXPECT_EQ(money(F9, 63), 56000);
  EXPECT_EQ(money(F9, 64), 20000);
  EXPECT_EQ(money(F9, 65), 8000);
  EXPECT_EQ(money(F9, 66), 3000);
  EXPECT_EQ(money(F9, 67), 5000);
  EXPECT_EQ(money(F9, 68), 25000);
  EXPECT_EQ(money(F9, 70), 15000);
  EXPECT_EQ(money(F9, 71), 0);
  EXPECT_EQ(program().carry.otherStateCredit(), 71000);
  EXPECT_EQ(program().carry.otherStateExcess(), 0);
}

TEST_F(Form9Test, LocalCreditBeyondItsLimitIsCarriedAsExcess) {
  enterReturn();
  enterLocalTax(40000);
  computeForm9(program());
  EXPECT_EQ(money(F9, 70), 0);
  EXPECT_EQ(money(F9, 71), 15000);
  EXPECT_EQ(program().carry.otherStateCredit(), 56000);
  EXPECT_EQ(program().carry.otherStateExcess(), 15000);
}

// Without a local tax every local line is 0, an overridden one too.
TEST_F(Form9Test, NoLocalTaxClearsTheLocalLines) {
  for (Money local : {0, -1}) {
    SCOPED_TRACE(local);
    enterReturn();
    enterLocalTax(40000);
    setMoney(F9, 52, local);
    setMoney(F9, 61, 777);
    overrideLine(F9, 61);
    computeForm9(program());
    for (int row = 53; row <= 71; ++row) EXPECT_EQ(money(F9, row), 0) << row;
    EXPECT_EQ(program().carry.otherStateCredit(), 56000);
    EXPECT_EQ(program().carry.otherStateExcess(), 0);
  }
}

TEST_F(Form9Test, NoNewYorkIncomeGivesNoShare) {
  setMoney(F9, 1, 800000);
  setMoney(F9, 46, 5000);
  setMoney(FORM_RESIDENT, 81, 107500);
  computeForm9(program());
  EXPECT_EQ(money(F9, 43), 0);
  EXPECT_EQ(money(F9, 47), 100000);
  EXPECT_EQ(money(F9, 48), 0);
  EXPECT_EQ(money(F9, 49), 0);
  EXPECT_EQ(money(F9, 50), 0);
}

TEST_F(Form9Test, OverriddenTaxLinesAreUsedAsTyped) {
  enterReturn();
  enterLocalTax(10000);
  setMoney(F9, 47, 50000);
  overrideLine(F9, 47);
  computeForm9(program());
  EXPECT_EQ(money(F9, 47), 50000);
  EXPECT_EQ(money(F9, 49), 20000);
  EXPECT_EQ(money(F9, 61), 50000);
  EXPECT_EQ(money(F9, 63), 20000);

  setMoney(F9, 61, 10000);
  overrideLine(F9, 61);
  computeForm9(program());
  EXPECT_EQ(money(F9, 61), 10000);
  EXPECT_EQ(money(F9, 63), 4000);
  EXPECT_EQ(money(F9, 64), 4000);
}

TEST_F(Form9Test, NonresidentReturnSuppliesItsOwnLines) {
  program().copies[0].formType = FORM_NONRESIDENT;
  setChar(FORM_NONRESIDENT, 18, '2');
  setMoney(FORM_NONRESIDENT, 26, 1500000);
  setMoney(FORM_NONRESIDENT, 57, 7);
  setMoney(FORM_NONRESIDENT, 64, 2100000);
  setMoney(FORM_NONRESIDENT, 66, 20000);
  setMoney(FORM_NONRESIDENT, 78, 10000);
  setMoney(FORM_NONRESIDENT, 103, 150000);
  setMoney(FORM_NONRESIDENT, 107, 5000);
  computeForm9(program());
  EXPECT_EQ(money(F9, 0), 1500000);
  EXPECT_EQ(money(F9, 30), 7);
  EXPECT_EQ(money(F9, 36), 2100000);
  EXPECT_EQ(money(F9, 38), 10000);
  EXPECT_EQ(money(F9, 47), 140000);
}

struct BaseCase {
  char status;
  Money income;
  Money base;
};

class Form9BaseTest : public Form9Test, public ::testing::WithParamInterface<BaseCase> {};

// The household-credit base is seen through 9:47 = tax - base, with a tax of 100000.
TEST_P(Form9BaseTest, HouseholdCreditBaseHasStrictLimits) {
  setChar(FORM_RESIDENT, 18, GetParam().status);
  setMoney(FORM_RESIDENT, 43, GetParam().income);
  setMoney(FORM_RESIDENT, 81, 100000);
  computeForm9(program());
  EXPECT_EQ(money(F9, 47), 100000 - GetParam().base);
}

INSTANTIATE_TEST_SUITE_P(
    Incomes, Form9BaseTest,
    ::testing::Values(BaseCase{'1', 499999, 7500}, BaseCase{'1', 500000, 6000},
                      BaseCase{'1', 699999, 5000}, BaseCase{'1', 2000000, 4000},
                      BaseCase{'1', 2799999, 2000}, BaseCase{'1', 2800000, 0},
                      BaseCase{'2', 2000000, 5000}, BaseCase{'2', 2200000, 4000},
                      BaseCase{'4', 2500000, 3500}, BaseCase{'5', 3199999, 1500},
                      BaseCase{'3', 3200000, 0}));

}  // namespace
}  // namespace nytax::testing
