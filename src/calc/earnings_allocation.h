#pragma once
// The allocation steps forms 5 and 6 share: wages allocated by the days worked in the city,
// and self-employment earnings allocated by the average of three allocation percentages.
// Both forms lay these lines out alike from a first row on.
#include "calc/money.h"

namespace nytax {
struct FormStore;

// Rows from `firstDayRow`: total days, five rows of days not worked, their sum, days
// worked, days worked outside the city, days worked in it (16-bit counts). The share of
// days in the city goes to `shareRow` and the wages of `wagesRow` times that share to
// `allocatedRow`. Returns the allocated wages.
Money allocateWagesByDays(FormStore& program, int formType, int firstDayRow, int wagesRow,
                          int shareRow, int allocatedRow);

// Rows from `firstRow`: three property amounts and their total, total payroll, total
// receipts, three property amounts in the city and their total, its percentage, payroll in
// the city and its percentage, receipts in the city and its percentage, the sum of the
// percentages, their average over the factors greater than 0, the earnings and the
// allocated earnings. `averageFirst` passes the average as the first operand of the
// percentage step (the order changes its rounding). Returns the allocated earnings.
Money allocateEarningsByFactors(FormStore& program, int formType, int firstRow, bool averageFirst);

}  // namespace nytax
