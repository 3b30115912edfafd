// New York City nonresident earnings tax of one wage earner: wages and self-employment
// earnings, each allocated to the city, less its exclusion, at its own rate. The tax and the
// earner's code are carried per copy number.
#include "calc/earnings_allocation.h"
#include "calc/earnings_exclusion.h"
#include "calc/form_computations.h"
#include "forms/form_fields.h"
#include "forms/form_lines.h"
#include "forms/form_store.h"
#include "forms/screen_definition.h"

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

// Tax on the earnings of `earningsRow`, with its own exclusion, taxable part and tax.
Money taxEarnings(FormStore& forms, int earningsRow, const ExclusionLines& rows, BasisPoints rate) {
  const Money earnings = readMoney(forms, TYPE, earningsRow);
  return taxAboveExclusion(forms, TYPE, rows, earnings, exclusion(earnings), rate);
}

constexpr DaysWorkedLines DAYS_WORKED = {
    total_days,
    {weekend_days, holidays, sick_leave, vacation, other_days_off},
    days_not_worked,
    days_worked,
    days_worked_outside,
    days_worked_in_city,
    percentage_worked_in_city,
    wages_everywhere,
    allocated_wages};

constexpr EarningsFactorLines EARNINGS_FACTORS = {
    {property_owned, property_rented, personal_property},
    {property_owned_in_city, property_rented_in_city, personal_property_in_city},
    {property, property_in_city, property_percentage},
    {payroll, payroll_in_city, payroll_percentage},
    {gross_receipts, gross_receipts_in_city, gross_receipts_percentage},
    percentage_sum,
    average_percentage,
    self_employment_earnings,
    allocated_earnings};

constexpr EarningsAllocationLines ALLOCATION = {DAYS_WORKED, EARNINGS_FACTORS, wages,
                                                self_employment};

}  // namespace

void computeForm5(FormStore& forms, int copyNumber) {
  selectFormType(forms, TYPE);
  allocateEarnings(forms, TYPE, ALLOCATION, false);
  const Money tax = addMoney(
      forms, taxEarnings(forms, wages, {wages_exclusion, taxable_wages, wages_tax}, WAGES_RATE),
      taxEarnings(forms, self_employment,
                  {self_employment_exclusion, taxable_self_employment, self_employment_tax},
                  SELF_EMPLOYMENT_RATE));
  writeMoney(forms, TYPE, earnings_tax, tax);
  if (isCarriedEarningsCopy(copyNumber)) {
    forms.carry.setCityEarningsCode(copyNumber, readChar(forms, TYPE, earner));
    forms.carry.setCityEarningsTax(copyNumber, tax);
  }
}

}  // namespace nytax
