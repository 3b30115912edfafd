// Yonkers nonresident earnings tax of one wage earner: allocated wages and self-employment
// earnings together, less one exclusion. The tax and the earner's code are carried per copy
// number.
#include "calc/earnings_allocation.h"
#include "calc/earnings_exclusion.h"
#include "calc/form_computations.h"
#include "forms/form_fields.h"
#include "calc/line_arithmetic.h"
#include "forms/screen_definition.h"
#include "forms/form_store.h"

namespace nytax {
namespace {

constexpr int FORM = 6;
constexpr BasisPoints RATE = 50;

// The exclusion falls by 100000 past each limit; the limits themselves are in the higher
// step.
Money exclusion(Money earnings) {
  if (earnings <= 1000000) return 300000;
  if (earnings <= 2000000) return 200000;
  if (earnings <= 3000000) return 100000;
  return 0;
}

}  // namespace

void computeForm6(FormStore& program, int copyNumber) {
  selectFormType(program, FORM);
  const Money wages = allocateWagesByDays(program, FORM, 25, 24, 35, 36);
  const Money earnings = allocateEarningsByFactors(program, FORM, 37, true);
  // Only a positive allocation replaces the typed amount.
  if (wages > 0) writeMoney(program, FORM, 18, wages);
  if (earnings > 0) writeMoney(program, FORM, 19, earnings);

  const Money total = sumMoneyRows(program, FORM, {18, 19});
  writeMoney(program, FORM, 20, total);
  const Money tax = taxAboveExclusion(program, FORM, 20, total, exclusion(total), RATE);
  if (isCarriedEarningsCopy(copyNumber)) {
    program.carry.setYonkersEarningsCode(copyNumber, readChar(program, FORM, 0));
    program.carry.setYonkersEarningsTax(copyNumber, tax);
  }
}

}  // namespace nytax
