/*
 * Checks that computeForm8 adds six payment rows, stores the total on the form and on the main
 * return, and carries the payments one by one. The type of copy 0 decides which main form's line
 * receives the total.
 */
#include "calc/form_computations.h"
#include "calc/supporting_form_fixture.h"
#include "forms/form_lines.h"

namespace nytax::testing {
namespace {

constexpr int F8 = lines::estimated_payments::TYPE;

class Form8Test : public SupportingFormTest {};

TEST_F(Form8Test, TotalGoesToThePaymentsLineAndEachPaymentIsCarried) {
  for (int row = 0; row < 6; ++row) setMoney(F8, row, 100 * (row + 1));
  // A stale total must be replaced, not added in: 100 + 200 + ... + 600 = 2100.
  setMoney(F8, lines::estimated_payments::total_payments, 5);
  computeForm8(program());
  EXPECT_EQ(money(F8, lines::estimated_payments::total_payments), 2100);
  EXPECT_EQ(money(FORM_RESIDENT, lines::it201::estimated_payments), 2100);
  for (int line = 0; line < 6; ++line)
    EXPECT_EQ(program().carry.estimatedPayment(line), 100 * (line + 1));
}

TEST_F(Form8Test, NonresidentReturnGetsTheTotalOnItsOwnLine) {
  program().copies[0].formType = FORM_NONRESIDENT;
  setMoney(F8, lines::estimated_payments::overpayment_applied, 40000);
  setMoney(F8, lines::estimated_payments::extension_payment, -1000);
  computeForm8(program());
  EXPECT_EQ(money(FORM_NONRESIDENT, lines::it203::estimated_payments), 39000);
  EXPECT_EQ(program().carry.estimatedPayment(5), -1000);
}

}  // namespace
}  // namespace nytax::testing
