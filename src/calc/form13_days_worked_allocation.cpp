// Wages allocated by the days worked in New York.
#include "calc/form_computations.h"
#include "calc/line_arithmetic.h"
#include "forms/form_fields.h"
#include "forms/form_lines.h"
#include "forms/form_store.h"
#include "forms/screen_definition.h"

namespace nytax {
namespace {
using namespace lines::it203b;
}  // namespace

void computeForm13(FormStore& program) {
  selectFormType(program, TYPE);
  const int16_t daysOff =
      sumCountRows(program, TYPE, {weekend_days, holidays, sick_leave, vacation, other_days_off});
  writeShort(program, TYPE, days_not_worked, daysOff);
  const int16_t daysWorked =
      countNotBelowZero(subtractCounts(readShort(program, TYPE, total_days), daysOff));
  writeShort(program, TYPE, days_worked, daysWorked);
  const int16_t daysInState =
      countNotBelowZero(subtractCounts(daysWorked, readShort(program, TYPE, days_worked_outside)));
  writeShort(program, TYPE, days_worked_in_state, daysInState);

  const BasisPoints share = ratioInBasisPoints(program, daysInState, daysWorked);
  writeMoney(program, TYPE, new_york_percentage, share);
  const Money wages = readMoney(program, TYPE, federal_wages);
  const Money allocated = applyBasisPoints(program, wages, share);
  writeMoney(program, TYPE, new_york_wages, allocated);
  // The wages line (the resident form's, at the place of the nonresident federal wages) and
  // the nonresident New York wages.
  writeMoney(program, lines::it201::TYPE, lines::it201::wages, wages);
  writeMoney(program, lines::it203::TYPE, lines::it203::wages_new_york, allocated);
}

}  // namespace nytax
