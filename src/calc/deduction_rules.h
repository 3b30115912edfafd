#pragma once
// Deductions of the main forms: the standard deduction and the reduction of high itemized
// deductions.
#include "calc/money.h"

namespace nytax {
struct FormStore;

constexpr Money DEPENDENT_EXEMPTION = 100000;

// By filing status; a single filer who can be claimed as a dependent gets the smaller
// amount. 0 while the status is not one of '1' to '5'.
Money standardDeduction(char filingStatus, bool claimedAsDependent);

// The reduction of the itemized total for the adjusted gross income. Nothing is reduced
// while the status is not one of '1' to '5'.
Money itemizedReduction(FormStore& forms, char filingStatus, Money adjustedGrossIncome,
                        Money itemizedTotal);

}  // namespace nytax
