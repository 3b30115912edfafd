#pragma once
// The tax step forms 5 and 6 share: earnings less an exclusion, taxed at a flat rate.
#include "calc/money.h"

namespace nytax {
struct FormStore;

// The lines of the exclusion, of the part of the earnings above it and of that part's tax.
struct ExclusionLines {
  int exclusion;
  int taxable;
  int tax;
};

// The part of `earnings` above the exclusion is not below 0; its tax is at `rate`. Returns
// the tax.
Money taxAboveExclusion(FormStore& forms, int formType, const ExclusionLines& rows, Money earnings,
                        Money excluded, BasisPoints rate);

}  // namespace nytax
