// Yonkers nonresident earnings tax of one wage earner: allocated wages and self-employment
// earnings together, less one exclusion. The tax and the earner's code are carried per copy
// number.
#include "calc/earnings_allocation.h"
#include "calc/earnings_exclusion.h"
#include "calc/form_computations.h"
#include "forms/form_fields.h"
#include "calc/line_arithmetic.h"
#include "forms/screen_definition.h"
#include "forms/form_lines.h"
#include "forms/form_store.h"

namespace nytax {
namespace {

using namespace lines::y203;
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
  selectFormType(program, TYPE);
  const Money allocatedWages = allocateWagesByDays(program, TYPE, total_days, wages_everywhere,
                                                   percentage_worked_in_yonkers, allocated_wages);
  const Money earnings = allocateEarningsByFactors(program, TYPE, property_owned, true);
  // Only a positive allocation replaces the typed amount.
  if (allocatedWages > 0) writeMoney(program, TYPE, wages, allocatedWages);
  if (earnings > 0) writeMoney(program, TYPE, self_employment, earnings);
  const Money total = sumMoneyRows(program, TYPE, {wages, self_employment});
  writeMoney(program, TYPE, total_earnings, total);
  const Money tax = taxAboveExclusion(program, TYPE, total_earnings, total, exclusion(total), RATE);
  if (isCarriedEarningsCopy(copyNumber)) {
    program.carry.setYonkersEarningsCode(copyNumber, readChar(program, TYPE, earner));
    program.carry.setYonkersEarningsTax(copyNumber, tax);
  }
}

}  // namespace nytax
