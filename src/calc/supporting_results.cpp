#include "calc/supporting_results.h"

#include <initializer_list>

#include "forms/carry_block.h"
#include "forms/form_fields.h"
#include "forms/form_store.h"

namespace nytax {
namespace {

constexpr int FORM_CREDITS = 2;
constexpr int FORM_MINIMUM_TAX = 3;
constexpr int FORM_CITY_EARNINGS = 5;
constexpr int FORM_YONKERS_EARNINGS = 6;
constexpr int FORM_ESTIMATED_PAYMENTS = 8;
constexpr int FORM_OTHER_STATE = 9;
constexpr int FORM_NONRESIDENT_CREDITS = 12;
constexpr int FORM_DAYS_WORKED = 13;

void clearLines(FormStore& program, int formType, std::initializer_list<int> rows) {
  for (int row : rows) writeMoney(program, formType, row, 0);
}

// A main form's lines are cleared only in the return of that main form: the two share the
// resident area, place for place only in part.
void clearMainLines(FormStore& program, int mainForm, std::initializer_list<int> rows) {
  if (program.copies[0].formType == mainForm) clearLines(program, mainForm, rows);
}

void clearCreditLines(CarryBlock& carry) {
  carry.setForm2Line0(0);
  carry.setForm2Line1(0);
  carry.setForm2Line2(0);
  carry.setForm2Line3(0);
  carry.setForm2Line5(0);
}

}  // namespace

void forgetResultsInParent(FormStore& program, int formType, int parentType) {
  if (parentType != FORM_CREDITS && parentType != FORM_NONRESIDENT_CREDITS) return;
  // The minimum taxes (state and city) and the other state's credit and excess.
  if (formType == FORM_MINIMUM_TAX) clearLines(program, parentType, {10, 16});
  if (formType == FORM_OTHER_STATE) clearLines(program, parentType, {0, 13});
}

void forgetReturnResults(FormStore& program, int formType) {
  CarryBlock& carry = program.carry;
  switch (formType) {
    case FORM_CREDITS:
      clearMainLines(program, FORM_RESIDENT, {87, 90, 97});
      clearCreditLines(carry);
      break;
    case FORM_NONRESIDENT_CREDITS:
      clearMainLines(program, FORM_NONRESIDENT, {113, 115, 118});
      clearCreditLines(carry);
      break;
    case FORM_MINIMUM_TAX:
      carry.setMinimumTaxState(0);
      carry.setMinimumTaxCity(0);
      break;
    case FORM_OTHER_STATE:
      carry.setOtherStateCredit(0);
      carry.setOtherStateExcess(0);
      break;
    case FORM_ESTIMATED_PAYMENTS:
      for (int line = 0; line < FORM8_CARRIED_LINES; ++line) carry.setForm8Line(line, 0);
      break;
    case FORM_DAYS_WORKED:
      // The wages and, on the nonresident return, the New York wages.
      clearMainLines(program, FORM_RESIDENT, {23});
      clearMainLines(program, FORM_NONRESIDENT, {26, 27});
      break;
    default:
      break;
  }
}

void forgetCopyResults(FormStore& program, int formType, int copyNumber) {
  CarryBlock& carry = program.carry;
  if (formType == FORM_CITY_EARNINGS) {
    carry.setCityEarningsCode(copyNumber, ' ');
    carry.setCityEarningsTax(copyNumber, 0);
  } else if (formType == FORM_YONKERS_EARNINGS) {
    carry.setYonkersEarningsCode(copyNumber, ' ');
    carry.setYonkersEarningsTax(copyNumber, 0);
  }
}

}  // namespace nytax
