// Credits and other taxes of the nonresident return. Its totals are lines of form 11; the
// credit lines it takes from forms 9 and 3 come back through the carry block.
#include "calc/form_computations.h"
#include "calc/form_fields.h"
#include "calc/line_arithmetic.h"
#include "forms/screen_definition.h"
#include "program.h"

namespace nytax {
namespace {

constexpr int FORM = 12;
constexpr int OTHER_STATE_FORM = 9;
constexpr int MINIMUM_TAX_FORM = 3;

void takeOtherStateCredit(Program& program) {
  computeForm9(program);
  selectFormType(program, FORM);
  writeMoney(program, FORM, 0, program.carry.otherStateCredit());
  writeMoney(program, FORM, 13, program.carry.otherStateExcess());
}

void takeMinimumTax(Program& program) {
  computeForm3(program);
  selectFormType(program, FORM);
  writeMoney(program, FORM, 10, program.carry.minimumTaxState());
  writeMoney(program, FORM, 16, program.carry.minimumTaxCity());
}

void carryCreditLines(Program& program) {
  CarryBlock& carry = program.carry;
  carry.setForm2Line0(readMoney(program, FORM, 0));
  carry.setForm2Line1(readMoney(program, FORM, 1));
  carry.setForm2Line2(readMoney(program, FORM, 2));
  carry.setForm2Line3(readMoney(program, FORM, 3));
  carry.setForm2Line5(readMoney(program, FORM, 5));
}

}  // namespace

void computeForm12(Program& program) {
  selectFormType(program, FORM);
  if (hasCopies(program, OTHER_STATE_FORM)) takeOtherStateCredit(program);

  const Money credits = sumMoneyRows(program, FORM, {0, 1, 2, 3, 4, 5});
  writeMoney(program, FORM, 6, credits);
  writeMoney(program, FORM_NONRESIDENT, 113, credits);

  writeMoney(program, FORM, 9,
             notBelowZero(subtractMoney(readMoney(program, FORM, 7), readMoney(program, FORM, 8))));
  if (hasCopies(program, MINIMUM_TAX_FORM)) takeMinimumTax(program);

  const Money otherTaxes = sumMoneyRows(program, FORM, {9, 10, 11, 12, 13});
  writeMoney(program, FORM, 14, otherTaxes);
  writeMoney(program, FORM_NONRESIDENT, 115, otherTaxes);

  const Money cityTaxes = sumMoneyRows(program, FORM, {15, 16, 17});
  writeMoney(program, FORM, 18, cityTaxes);
  writeMoney(program, FORM_NONRESIDENT, 118, cityTaxes);

  carryCreditLines(program);
}

}  // namespace nytax
