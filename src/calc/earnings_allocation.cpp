/*
 * Works out the city part of wages and of self-employment earnings, reading its inputs from form
 * lines and writing each intermediate result back to the form. Wages follow the share of days
 * worked inside the city, earnings the average of up to three factor shares. allocateEarnings runs
 * both and then carries positive results to the form's own income lines.
 */
#include "calc/earnings_allocation.h"

#include "calc/line_arithmetic.h"
#include "forms/form_fields.h"
#include "forms/form_store.h"

namespace nytax {

Money allocateWagesByDays(FormStore& forms, int formType, const DaysWorkedLines& rows) {
  const auto [weekends, holidays, sickLeave, vacation, otherDays] = rows.daysOff;
  const int16_t daysOff =
      sumCountRows(forms, formType, {weekends, holidays, sickLeave, vacation, otherDays});
  writeShort(forms, formType, rows.daysNotWorked, daysOff);
  // More days off than total days gives 0 days worked, not a negative count.
  const int16_t worked =
      countNotBelowZero(subtractCounts(readShort(forms, formType, rows.totalDays), daysOff));
  writeShort(forms, formType, rows.daysWorked, worked);
  const int16_t inCity =
      countNotBelowZero(subtractCounts(worked, readShort(forms, formType, rows.daysWorkedOutside)));
  writeShort(forms, formType, rows.daysWorkedInside, inCity);

  // With 240 days worked and 60 of them outside, 180 are inside and the share is 7500, so wages of
  // 4000000 allocate 3000000.
  const BasisPoints share = ratioInBasisPoints(forms, inCity, worked);
  writeMoney(forms, formType, rows.share, share);
  const Money allocated = applyBasisPoints(forms, readMoney(forms, formType, rows.wages), share);
  writeMoney(forms, formType, rows.allocatedWages, allocated);
  return allocated;
}

Money allocateEarningsByFactors(FormStore& forms, int formType, const EarningsFactorLines& rows,
                                bool averageFirst) {
  auto line = [&](int row) { return readMoney(forms, formType, row); };
  auto sumOf = [&](const std::array<int, 3>& three) {
    return sumMoneyRows(forms, formType, {three[0], three[1], three[2]});
  };
  // The property totals must be written before the loop below, which reads them back from the form
  // like the typed payroll and receipts amounts.
  writeMoney(forms, formType, rows.property.everywhere, sumOf(rows.propertyEverywhere));
  writeMoney(forms, formType, rows.property.inside, sumOf(rows.propertyInside));

  const std::array<AllocationFactor, 3> factors = {rows.property, rows.payroll, rows.receipts};
  for (const AllocationFactor& factor : factors) {
    writeMoney(forms, formType, factor.share,
               ratioInBasisPoints(forms, line(factor.inside), line(factor.everywhere)));
  }
  const BasisPoints sum =
      sumMoneyRows(forms, formType, {rows.property.share, rows.payroll.share, rows.receipts.share});
  writeMoney(forms, formType, rows.shareSum, sum);

  int counted = 0;
  for (const AllocationFactor& factor : factors) {
    // A factor counts by its amount everywhere, so one with nothing inside the city still counts
    // and lowers the average.
    if (line(factor.everywhere) > 0) ++counted;
  }
  // Shares of 5000 and 2500 with no third factor average 7500 / 2 = 3750; with no factor at all
  // the test avoids dividing by zero.
  const BasisPoints average = counted != 0 ? sum / counted : 0;
  writeMoney(forms, formType, rows.averageShare, average);

  const Money earnings = line(rows.earnings);
  const Money allocated = averageFirst ? applyBasisPoints(forms, average, earnings)
                                       : applyBasisPoints(forms, earnings, average);
  writeMoney(forms, formType, rows.allocatedEarnings, allocated);
  return allocated;
}

void allocateEarnings(FormStore& forms, int formType, const EarningsAllocationLines& rows,
                      bool averageFirst) {
  const Money wages = allocateWagesByDays(forms, formType, rows.daysWorked);
  const Money earnings = allocateEarningsByFactors(forms, formType, rows.factors, averageFirst);
  // Both allocations have already filled their own lines by now, even when a result of 0 leaves
  // the income line alone.
  if (wages > 0) writeMoney(forms, formType, rows.wages, wages);
  if (earnings > 0) writeMoney(forms, formType, rows.selfEmployment, earnings);
}

}  // namespace nytax
