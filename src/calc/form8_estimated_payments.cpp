// Estimated payments: their total is the main form's payments line, and each payment is
// carried for the underpayment penalty.
#include "calc/form_computations.h"
#include "calc/line_arithmetic.h"
#include "forms/carry_block.h"
#include "forms/form_fields.h"
#include "forms/form_lines.h"
#include "forms/form_store.h"
#include "forms/screen_definition.h"

namespace nytax {
namespace {
using namespace lines::estimated_payments;
}  // namespace

void computeForm8(FormStore& forms) {
  selectFormType(forms, TYPE);
  const Money total = sumMoneyRows(forms, TYPE,
                                   {overpayment_applied, first_installment, second_installment,
                                    third_installment, fourth_installment, extension_payment});
  writeMoney(forms, TYPE, total_payments, total);
  // The resident form's estimated payments line; the nonresident form's is at the same place.
  writeMoney(forms, lines::it201::TYPE, lines::it201::estimated_payments, total);
  for (int payment = 0; payment < CARRIED_ESTIMATED_PAYMENTS; ++payment) {
    forms.carry.setEstimatedPayment(payment, readMoney(forms, TYPE, overpayment_applied + payment));
  }
}

}  // namespace nytax
