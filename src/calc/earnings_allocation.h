#pragma once
// The allocation steps forms 5 and 6 share: wages allocated by the days worked in the city,
// and self-employment earnings allocated by the average of three allocation percentages.
// The forms name the lines each step reads and writes.
#include <array>

#include "calc/money.h"

namespace nytax {
struct FormStore;

// The days-worked lines (16-bit counts) and the wages they allocate.
struct DaysWorkedLines {
  int totalDays;
  std::array<int, 5> daysOff;  // weekends, holidays, sick leave, vacation, other days
  int daysNotWorked;
  int daysWorked;
  int daysWorkedOutside;
  int daysWorkedInside;
  int share;  // of the days worked, inside
  int wages;
  int allocatedWages;
};

// The days worked, those inside the city, their share and the wages times that share.
// Returns the allocated wages.
Money allocateWagesByDays(FormStore& forms, int formType, const DaysWorkedLines& rows);

// An allocation factor: its amount everywhere and inside the city, and the share inside.
struct AllocationFactor {
  int everywhere;
  int inside;
  int share;
};

// The lines of the allocation by factors. Each property amount is typed everywhere and
// inside; the property factor's amounts are their totals.
struct EarningsFactorLines {
  std::array<int, 3> propertyEverywhere;  // owned, rented (times 8), tangible personal
  std::array<int, 3> propertyInside;
  AllocationFactor property;
  AllocationFactor payroll;
  AllocationFactor receipts;
  int shareSum;
  int averageShare;  // over the factors greater than 0
  int earnings;
  int allocatedEarnings;
};

// `averageFirst` passes the average as the first operand of the percentage step (the order
// changes its rounding). Returns the allocated earnings.
Money allocateEarningsByFactors(FormStore& forms, int formType, const EarningsFactorLines& rows,
                                bool averageFirst);

// Both allocations of a form and the lines their results replace.
struct EarningsAllocationLines {
  DaysWorkedLines daysWorked;
  EarningsFactorLines factors;
  int wages;
  int selfEmployment;
};

// Allocates the wages and the self-employment earnings; only a positive allocation replaces
// the typed amount.
void allocateEarnings(FormStore& forms, int formType, const EarningsAllocationLines& rows,
                      bool averageFirst);

}  // namespace nytax
