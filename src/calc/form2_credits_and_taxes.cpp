// Credits and other taxes of the resident return (and, with its own lines, of the nonresident
// return). Its totals are lines of the main form; the credit lines it takes from forms 9 and 3
// come back through the carry block.
#include "calc/credits_and_taxes.h"
#include "calc/form_computations.h"
#include "forms/form_fields.h"
#include "calc/line_arithmetic.h"
#include "forms/screen_definition.h"
#include "forms/form_store.h"

namespace nytax {
namespace {

constexpr int OTHER_STATE_FORM = 9;
constexpr int MINIMUM_TAX_FORM = 3;

void takeOtherStateCredit(FormStore& program, int form) {
  computeForm9(program);
  selectFormType(program, form);
  writeMoney(program, form, 0, program.carry.otherStateCredit());
  writeMoney(program, form, 13, program.carry.otherStateExcess());
}

void takeMinimumTax(FormStore& program, int form) {
  if (!hasCopies(program, MINIMUM_TAX_FORM)) return;
  computeForm3(program);
  selectFormType(program, form);
  writeMoney(program, form, 10, program.carry.minimumTaxState());
  writeMoney(program, form, 16, program.carry.minimumTaxCity());
}

void carryCreditLines(FormStore& program, int form) {
  CarryBlock& carry = program.carry;
  carry.setForm2Line0(readMoney(program, form, 0));
  carry.setForm2Line1(readMoney(program, form, 1));
  carry.setForm2Line2(readMoney(program, form, 2));
  carry.setForm2Line3(readMoney(program, form, 3));
  carry.setForm2Line5(readMoney(program, form, 5));
}

}  // namespace

void computeCreditsAndTaxes(FormStore& program, const CreditsAttachment& attachment) {
  const int form = attachment.formType;
  selectFormType(program, form);
  if (hasCopies(program, OTHER_STATE_FORM)) takeOtherStateCredit(program, form);

  const Money credits = sumMoneyRows(program, form, {0, 1, 2, 3, 4, 5});
  writeMoney(program, form, 6, credits);
  writeMoney(program, attachment.mainForm, attachment.creditsLine, credits);

  if (!attachment.minimumTaxAfterLine9) takeMinimumTax(program, form);
  writeMoney(program, form, 9,
             notBelowZero(subtractMoney(readMoney(program, form, 7), readMoney(program, form, 8))));
  if (attachment.minimumTaxAfterLine9) takeMinimumTax(program, form);

  const Money otherTaxes = sumMoneyRows(program, form, {9, 10, 11, 12, 13});
  writeMoney(program, form, 14, otherTaxes);
  writeMoney(program, attachment.mainForm, attachment.otherTaxesLine, otherTaxes);

  const Money cityTaxes = sumMoneyRows(program, form, {15, 16, 17});
  writeMoney(program, form, 18, cityTaxes);
  writeMoney(program, attachment.mainForm, attachment.cityTaxesLine, cityTaxes);

  carryCreditLines(program, form);
}

void computeForm2(FormStore& program) {
  computeCreditsAndTaxes(program, {2, FORM_RESIDENT, 87, 90, 97, false});
}

}  // namespace nytax
