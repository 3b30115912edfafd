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

void computeForm13(FormStore& forms) {
  selectFormType(forms, TYPE);
  const int16_t daysOff =
      sumCountRows(forms, TYPE, {weekend_days, holidays, sick_leave, vacation, other_days_off});
  writeShort(forms, TYPE, days_not_worked, daysOff);
  const int16_t daysWorked =
      countNotBelowZero(subtractCounts(readShort(forms, TYPE, total_days), daysOff));
  writeShort(forms, TYPE, days_worked, daysWorked);
  const int16_t daysInState =
      countNotBelowZero(subtractCounts(daysWorked, readShort(forms, TYPE, days_worked_outside)));
  writeShort(forms, TYPE, days_worked_in_state, daysInState);

  const BasisPoints share = ratioInBasisPoints(forms, daysInState, daysWorked);
  writeMoney(forms, TYPE, new_york_percentage, share);
  const Money wages = readMoney(forms, TYPE, federal_wages);
  const Money allocated = applyBasisPoints(forms, wages, share);
  writeMoney(forms, TYPE, new_york_wages, allocated);
  // The wages line (the resident form's, at the place of the nonresident federal wages) and
  // the nonresident New York wages.
  writeMoney(forms, lines::it201::TYPE, lines::it201::wages, wages);
  writeMoney(forms, lines::it203::TYPE, lines::it203::wages_new_york, allocated);
}

}  // namespace nytax
