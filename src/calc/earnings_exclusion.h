#pragma once
// The tax step forms 5 and 6 share: earnings less an exclusion, taxed at a flat rate, laid
// out on the rows that follow the earnings.
#include "calc/money.h"

namespace nytax {
struct FormStore;

// The exclusion, the part of `earnings` above it (not below 0) and that part's tax at `rate`
// go to the three rows after `earningsRow`. Returns the tax.
Money taxAboveExclusion(FormStore& program, int formType, int earningsRow, Money earnings,
                        Money excluded, BasisPoints rate);

}  // namespace nytax
