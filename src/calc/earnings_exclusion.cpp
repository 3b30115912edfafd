#include "calc/earnings_exclusion.h"

#include "forms/form_fields.h"
#include "calc/line_arithmetic.h"

namespace nytax {

Money taxAboveExclusion(FormStore& program, int formType, int earningsRow, Money earnings,
                        Money excluded, BasisPoints rate) {
  writeMoney(program, formType, earningsRow + 1, excluded);
  const Money taxable = notBelowZero(subtractMoney(earnings, excluded));
  writeMoney(program, formType, earningsRow + 2, taxable);
  const Money tax = applyBasisPoints(program, taxable, rate);
  writeMoney(program, formType, earningsRow + 3, tax);
  return tax;
}

}  // namespace nytax
