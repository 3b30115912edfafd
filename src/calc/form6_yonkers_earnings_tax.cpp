// Yonkers nonresident earnings tax of one wage earner: allocated wages and self-employment
// earnings together, less one exclusion. The tax and the earner's code are carried per copy
// number.
#include "calc/earnings_allocation.h"
#include "calc/earnings_exclusion.h"
#include "calc/form_computations.h"
#include "calc/line_arithmetic.h"
#include "forms/form_fields.h"
#include "forms/form_lines.h"
#include "forms/form_store.h"
#include "forms/screen_definition.h"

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

constexpr DaysWorkedLines DAYS_WORKED = {
    total_days,
    {weekend_days, holidays, sick_leave, vacation, other_days_off},
    days_not_worked,
    days_worked,
    days_worked_outside,
    days_worked_in_yonkers,
    percentage_worked_in_yonkers,
    wages_everywhere,
    allocated_wages};

constexpr EarningsFactorLines EARNINGS_FACTORS = {
    {property_owned, property_rented, personal_property},
    {property_owned_in_yonkers, property_rented_in_yonkers, personal_property_in_yonkers},
    {property, property_in_yonkers, property_percentage},
    {payroll, payroll_in_yonkers, payroll_percentage},
    {gross_receipts, gross_receipts_in_yonkers, gross_receipts_percentage},
    percentage_sum,
    average_percentage,
    self_employment_earnings,
    allocated_earnings};

constexpr EarningsAllocationLines ALLOCATION = {DAYS_WORKED, EARNINGS_FACTORS, wages,
                                                self_employment};

}  // namespace

void computeForm6(FormStore& forms, int copyNumber) {
  selectFormType(forms, TYPE);
  allocateEarnings(forms, TYPE, ALLOCATION, true);
  const Money total = sumMoneyRows(forms, TYPE, {wages, self_employment});
  writeMoney(forms, TYPE, total_earnings, total);
  const Money tax =
      taxAboveExclusion(forms, TYPE, {earnings_exclusion, taxable_earnings, earnings_tax}, total,
                        exclusion(total), RATE);
  if (isCarriedEarningsCopy(copyNumber)) {
    forms.carry.setYonkersEarningsCode(copyNumber, readChar(forms, TYPE, earner));
    forms.carry.setYonkersEarningsTax(copyNumber, tax);
  }
}

}  // namespace nytax
