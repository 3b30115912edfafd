/*
 * Writes the exclusion, the earnings above it and their tax to the form, each step feeding the
 * next.
 */
#include "calc/earnings_exclusion.h"

#include "calc/line_arithmetic.h"
#include "forms/form_fields.h"

namespace nytax {

Money taxAboveExclusion(FormStore& forms, int formType, const ExclusionLines& rows, Money earnings,
                        Money excluded, BasisPoints rate) {
  writeMoney(forms, formType, rows.exclusion, excluded);
  // Earnings of 300 against an exclusion of 1000 give 0 here, not -700.
  const Money taxable = notBelowZero(subtractMoney(forms, earnings, excluded));
  writeMoney(forms, formType, rows.taxable, taxable);
  const Money tax = applyBasisPoints(forms, taxable, rate);
  writeMoney(forms, formType, rows.tax, tax);
  return tax;
}

}  // namespace nytax
