// New York City nonresident earnings tax of one wage earner: wages and self-employment
// earnings, each allocated to the city, less its exclusion, at its own rate. The tax and the
// earner's code are carried per copy number.
#include "calc/earnings_allocation.h"
#include "calc/earnings_exclusion.h"
#include "calc/form_computations.h"
#include "forms/form_fields.h"
#include "forms/screen_definition.h"
#include "forms/form_lines.h"
#include "forms/form_store.h"

namespace nytax {
namespace {

using namespace lines::nyc203;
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
  const Money earnings = readMoney(program, TYPE, earningsRow);
  return taxAboveExclusion(program, TYPE, earningsRow, earnings, exclusion(earnings), rate);
}

}  // namespace

void computeForm5(FormStore& program, int copyNumber) {
  selectFormType(program, TYPE);
  const Money allocatedWages = allocateWagesByDays(program, TYPE, total_days, wages_everywhere,
                                                   percentage_worked_in_city, allocated_wages);
  const Money earnings = allocateEarningsByFactors(program, TYPE, property_owned, false);
  // Only a positive allocation replaces the typed amount.
  if (allocatedWages > 0) writeMoney(program, TYPE, wages, allocatedWages);
  if (earnings > 0) writeMoney(program, TYPE, self_employment, earnings);
  const Money tax = addMoney(taxEarnings(program, wages, WAGES_RATE),
                             taxEarnings(program, self_employment, SELF_EMPLOYMENT_RATE));
  writeMoney(program, TYPE, earnings_tax, tax);
  if (isCarriedEarningsCopy(copyNumber)) {
    program.carry.setCityEarningsCode(copyNumber, readChar(program, TYPE, earner));
    program.carry.setCityEarningsTax(copyNumber, tax);
  }
}

}  // namespace nytax
