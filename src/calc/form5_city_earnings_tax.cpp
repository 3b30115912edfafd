// New York City nonresident earnings tax of one wage earner: wages and self-employment
// earnings, each allocated to the city, less its exclusion, at its own rate. The tax and the
// earner's code are carried per copy number.
#include "calc/earnings_allocation.h"
#include "calc/earnings_exclusion.h"
#include "calc/form_computations.h"
#include "forms/form_fields.h"
#include "forms/screen_definition.h"
#include "forms/form_store.h"

namespace nytax {
namespace {

constexpr int FORM = 5;
constexpr BasisPoints WAGES_RATE = 45;
constexpr BasisPoints SELF_EMPLOYMENT_RATE = 65;

// The exclusion falls by 100000 at each limit; the limits themselves are in the lower step.
Money exclusion(Money earnings) {
  if (earnings < 1000000) return 300000;
  if (earnings < 2000000) return 200000;
  if (earnings < 3000000) return 100000;
  return 0;
}

// Tax on the earnings of `earningsRow`: the exclusion, the taxable part and the tax go to
// the three rows that follow it.
Money taxEarnings(FormStore& program, int earningsRow, BasisPoints rate) {
  const Money earnings = readMoney(program, FORM, earningsRow);
  return taxAboveExclusion(program, FORM, earningsRow, earnings, exclusion(earnings), rate);
}

}  // namespace

void computeForm5(FormStore& program, int copyNumber) {
  selectFormType(program, FORM);
  const Money wages = allocateWagesByDays(program, FORM, 28, 27, 38, 39);
  const Money earnings = allocateEarningsByFactors(program, FORM, 40, false);
  // Only a positive allocation replaces the typed amount.
  if (wages > 0) writeMoney(program, FORM, 18, wages);
  if (earnings > 0) writeMoney(program, FORM, 22, earnings);

  const Money tax = addMoney(taxEarnings(program, 18, WAGES_RATE),
                             taxEarnings(program, 22, SELF_EMPLOYMENT_RATE));
  writeMoney(program, FORM, 26, tax);
  if (isCarriedEarningsCopy(copyNumber)) {
    program.carry.setCityEarningsCode(copyNumber, readChar(program, FORM, 0));
    program.carry.setCityEarningsTax(copyNumber, tax);
  }
}

}  // namespace nytax
