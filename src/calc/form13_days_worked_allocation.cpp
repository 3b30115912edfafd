// Wages allocated by the days worked in New York.
#include "calc/form_computations.h"
#include "forms/form_fields.h"
#include "calc/line_arithmetic.h"
#include "forms/screen_definition.h"
#include "forms/form_store.h"

namespace nytax {
namespace {
constexpr int FORM = 13;
}  // namespace

void computeForm13(FormStore& program) {
  selectFormType(program, FORM);
  const int16_t daysOff = sumCountRows(program, FORM, {2, 3, 4, 5, 6});
  writeShort(program, FORM, 7, daysOff);
  const int16_t daysWorked =
      countNotBelowZero(subtractCounts(readShort(program, FORM, 1), daysOff));
  writeShort(program, FORM, 8, daysWorked);
  const int16_t daysInState =
      countNotBelowZero(subtractCounts(daysWorked, readShort(program, FORM, 9)));
  writeShort(program, FORM, 10, daysInState);

  const BasisPoints share = ratioInBasisPoints(daysInState, daysWorked);
  writeMoney(program, FORM, 11, share);
  const Money wages = readMoney(program, FORM, 0);
  const Money allocated = applyBasisPoints(program, wages, share);
  writeMoney(program, FORM, 12, allocated);

  // The wages line (1:23, 11:26 at the same place) and the New York wages of 11:27.
  writeMoney(program, FORM_RESIDENT, 23, wages);
  writeMoney(program, FORM_NONRESIDENT, 27, allocated);
}

}  // namespace nytax
