#include "calc/earnings_allocation.h"

#include "forms/form_fields.h"
#include "calc/line_arithmetic.h"
#include "forms/form_store.h"

namespace nytax {

Money allocateWagesByDays(FormStore& program, int formType, int firstDayRow, int wagesRow,
                          int shareRow, int allocatedRow) {
  const int r = firstDayRow;
  const int16_t daysOff = sumCountRows(program, formType, {r + 1, r + 2, r + 3, r + 4, r + 5});
  writeShort(program, formType, r + 6, daysOff);
  const int16_t worked =
      countNotBelowZero(subtractCounts(readShort(program, formType, r), daysOff));
  writeShort(program, formType, r + 7, worked);
  const int16_t inCity =
      countNotBelowZero(subtractCounts(worked, readShort(program, formType, r + 8)));
  writeShort(program, formType, r + 9, inCity);

  const BasisPoints share = ratioInBasisPoints(inCity, worked);
  writeMoney(program, formType, shareRow, share);
  const Money allocated = applyBasisPoints(program, readMoney(program, formType, wagesRow), share);
  writeMoney(program, formType, allocatedRow, allocated);
  return allocated;
}

Money allocateEarningsByFactors(FormStore& program, int formType, int firstRow, bool averageFirst) {
  const int r = firstRow;
  auto line = [&](int row) { return readMoney(program, formType, row); };
  writeMoney(program, formType, r + 3, sumMoneyRows(program, formType, {r, r + 1, r + 2}));
  writeMoney(program, formType, r + 9, sumMoneyRows(program, formType, {r + 6, r + 7, r + 8}));

  writeMoney(program, formType, r + 10, ratioInBasisPoints(line(r + 9), line(r + 3)));
  writeMoney(program, formType, r + 12, ratioInBasisPoints(line(r + 11), line(r + 4)));
  writeMoney(program, formType, r + 14, ratioInBasisPoints(line(r + 13), line(r + 5)));
  const BasisPoints sum = sumMoneyRows(program, formType, {r + 10, r + 12, r + 14});
  writeMoney(program, formType, r + 15, sum);

  int factors = 0;
  for (int row : {r + 3, r + 4, r + 5}) {
    if (line(row) > 0) ++factors;
  }
  const BasisPoints average = factors != 0 ? sum / factors : 0;
  writeMoney(program, formType, r + 16, average);

  const Money earnings = line(r + 17);
  const Money allocated = averageFirst ? applyBasisPoints(program, average, earnings)
                                       : applyBasisPoints(program, earnings, average);
  writeMoney(program, formType, r + 18, allocated);
  return allocated;
}

}  // namespace nytax
