// Minimum income tax: two columns of preference items (even rows the first column, odd rows
// the second), the state minimum tax and, for a city resident, the city minimum tax.
#include "calc/form_computations.h"
#include "forms/form_fields.h"
#include "calc/line_arithmetic.h"
#include "forms/screen_definition.h"
#include "forms/form_store.h"

namespace nytax {
namespace {

constexpr int FORM = 3;
constexpr Money SPECIFIC_DEDUCTION = 500000;
constexpr Money SPECIFIC_DEDUCTION_SEPARATE = 250000;  // married filing separately
constexpr BasisPoints STATE_RATE = 600;
constexpr BasisPoints CITY_RATE = 250;

// Form 1's credits line less the credits form 2 carried, as the last main-form run left
// them; the nonresident form keeps the same lines at the same places.
Money creditsBeyondForm2(const FormStore& program) {
  const CarryBlock& carry = program.carry;
  Money base = readMoney(program, FORM_RESIDENT, 87);
  base = subtractMoney(base, carry.form2Line0());
  base = subtractMoney(base, carry.form2Line1());
  base = subtractMoney(base, readMoney(program, FORM_RESIDENT, 88));
  base = subtractMoney(
      base, addMoney(addMoney(carry.form2Line2(), carry.form2Line3()), carry.form2Line5()));
  return notBelowZero(base);
}

void storeDifference(FormStore& program, int target, int minuend, int subtrahend) {
  writeMoney(program, FORM, target,
             notBelowZero(subtractMoney(readMoney(program, FORM, minuend),
                                        readMoney(program, FORM, subtrahend))));
}

}  // namespace

void computeForm3(FormStore& program) {
  selectFormType(program, FORM);
  writeChar(program, FORM, 0, 'X');
  writeChar(program, FORM, 1, ' ');

  writeMoney(program, FORM, 16, sumMoneyRows(program, FORM, {2, 4, 6, 8, 10, 12, 14}));
  writeMoney(program, FORM, 17, sumMoneyRows(program, FORM, {3, 5, 7, 9, 11, 13, 15}));
  writeMoney(program, FORM, 20, sumMoneyRows(program, FORM, {16, 18}));
  writeMoney(program, FORM, 21, sumMoneyRows(program, FORM, {17, 19}));
  for (int row = 28; row <= 31; ++row) {
    writeMoney(program, FORM, row, readMoney(program, FORM, row - 24));
  }
  writeMoney(program, FORM, 32, sumMoneyRows(program, FORM, {22, 24, 26, 28, 30}));
  writeMoney(program, FORM, 33, sumMoneyRows(program, FORM, {23, 25, 27, 29, 31}));
  storeDifference(program, 34, 20, 32);
  storeDifference(program, 35, 21, 33);

  const bool separate = readChar(program, FORM_RESIDENT, 18) == '3';
  writeMoney(program, FORM, 36, separate ? SPECIFIC_DEDUCTION_SEPARATE : SPECIFIC_DEDUCTION);
  storeDifference(program, 37, 35, 36);
  writeMoney(program, FORM, 38, creditsBeyondForm2(program));
  storeDifference(program, 39, 37, 38);
  storeDifference(program, 41, 39, 40);

  const Money base = readMoney(program, FORM, 41);
  const Money stateTax = applyBasisPoints(program, base, STATE_RATE);
  const bool cityResident = readChar(program, FORM_RESIDENT, 92) == 'Y';
  const Money cityTax = cityResident ? applyBasisPoints(program, base, CITY_RATE) : 0;
  writeMoney(program, FORM, 42, stateTax);
  writeMoney(program, FORM, 43, cityTax);
  program.carry.setMinimumTaxState(stateTax);
  program.carry.setMinimumTaxCity(cityTax);
}

}  // namespace nytax
