#include "calc/earnings_allocation.h"

#include "calc/line_arithmetic.h"
#include "forms/form_fields.h"
#include "forms/form_store.h"

namespace nytax {

Money allocateWagesByDays(FormStore& program, int formType, const DaysWorkedLines& rows) {
  const auto [weekends, holidays, sickLeave, vacation, otherDays] = rows.daysOff;
  const int16_t daysOff =
      sumCountRows(program, formType, {weekends, holidays, sickLeave, vacation, otherDays});
  writeShort(program, formType, rows.daysNotWorked, daysOff);
  const int16_t worked =
      countNotBelowZero(subtractCounts(readShort(program, formType, rows.totalDays), daysOff));
  writeShort(program, formType, rows.daysWorked, worked);
  const int16_t inCity = countNotBelowZero(
      subtractCounts(worked, readShort(program, formType, rows.daysWorkedOutside)));
  writeShort(program, formType, rows.daysWorkedInside, inCity);

  const BasisPoints share = ratioInBasisPoints(program, inCity, worked);
  writeMoney(program, formType, rows.share, share);
  const Money allocated =
      applyBasisPoints(program, readMoney(program, formType, rows.wages), share);
  writeMoney(program, formType, rows.allocatedWages, allocated);
  return allocated;
}

Money allocateEarningsByFactors(FormStore& program, int formType, const EarningsFactorLines& rows,
                                bool averageFirst) {
  auto line = [&](int row) { return readMoney(program, formType, row); };
  auto sumOf = [&](const std::array<int, 3>& three) {
    return sumMoneyRows(program, formType, {three[0], three[1], three[2]});
  };
  writeMoney(program, formType, rows.property.everywhere, sumOf(rows.propertyEverywhere));
  writeMoney(program, formType, rows.property.inside, sumOf(rows.propertyInside));

  const std::array<AllocationFactor, 3> factors = {rows.property, rows.payroll, rows.receipts};
  for (const AllocationFactor& factor : factors) {
    writeMoney(program, formType, factor.share,
               ratioInBasisPoints(program, line(factor.inside), line(factor.everywhere)));
  }
  const BasisPoints sum = sumMoneyRows(
      program, formType, {rows.property.share, rows.payroll.share, rows.receipts.share});
  writeMoney(program, formType, rows.shareSum, sum);

  int counted = 0;
  for (const AllocationFactor& factor : factors) {
    if (line(factor.everywhere) > 0) ++counted;
  }
  const BasisPoints average = counted != 0 ? sum / counted : 0;
  writeMoney(program, formType, rows.averageShare, average);

  const Money earnings = line(rows.earnings);
  const Money allocated = averageFirst ? applyBasisPoints(program, average, earnings)
                                       : applyBasisPoints(program, earnings, average);
  writeMoney(program, formType, rows.allocatedEarnings, allocated);
  return allocated;
}

void allocateEarnings(FormStore& program, int formType, const EarningsAllocationLines& rows,
                      bool averageFirst) {
  const Money wages = allocateWagesByDays(program, formType, rows.daysWorked);
  const Money earnings = allocateEarningsByFactors(program, formType, rows.factors, averageFirst);
  if (wages > 0) writeMoney(program, formType, rows.wages, wages);
  if (earnings > 0) writeMoney(program, formType, rows.selfEmployment, earnings);
}

}  // namespace nytax
