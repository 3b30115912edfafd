#include "calc/form_computations.h"
#include "calc/supporting_form_fixture.h"

namespace nytax::testing {
namespace {

constexpr int F8 = 8;

class Form8Test : public SupportingFormTest {};

TEST_F(Form8Test, TotalGoesToThePaymentsLineAndEachPaymentIsCarried) {
  for (int row = 0; row < 6; ++row) setMoney(F8, row, 100 * (row + 1));
  setMoney(F8, 6, 5);
  computeForm8(program());
  EXPECT_EQ(money(F8, 6), 2100);
  EXPECT_EQ(money(FORM_RESIDENT, 109), 2100);
  for (int line = 0; line < 6; ++line)
    EXPECT_EQ(program().carry.estimatedPayment(line), 100 * (line + 1));
}

TEST_F(Form8Test, NonresidentReturnGetsTheTotalOnItsOwnLine) {
  program().copies[0].formType = FORM_NONRESIDENT;
  setMoney(F8, 0, 40000);
  setMoney(F8, 5, -1000);
  computeForm8(program());
  EXPECT_EQ(money(FORM_NONRESIDENT, 127), 39000);
  EXPECT_EQ(program().carry.estimatedPayment(5), -1000);
}

}  // namespace
}  // namespace nytax::testing
