#include "calc/earnings_exclusion.h"

#include "calc/line_arithmetic.h"
#include "forms/form_fields.h"

namespace nytax {

Money taxAboveExclusion(FormStore& program, int formType, const ExclusionLines& rows,
                        Money earnings, Money excluded, BasisPoints rate) {
  writeMoney(program, formType, rows.exclusion, excluded);
  const Money taxable = notBelowZero(subtractMoney(program, earnings, excluded));
  writeMoney(program, formType, rows.taxable, taxable);
  const Money tax = applyBasisPoints(program, taxable, rate);
  writeMoney(program, formType, rows.tax, tax);
  return tax;
}

}  // namespace nytax
