// Estimated payments: their total is the main form's payments line, and each payment is
// carried for the underpayment penalty.
#include "forms/carry_block.h"
#include "calc/form_computations.h"
#include "forms/form_fields.h"
#include "calc/line_arithmetic.h"
#include "forms/screen_definition.h"
#include "forms/form_store.h"

namespace nytax {
namespace {
constexpr int FORM = 8;
}  // namespace

void computeForm8(FormStore& program) {
  selectFormType(program, FORM);
  const Money total = sumMoneyRows(program, FORM, {0, 1, 2, 3, 4, 5});
  writeMoney(program, FORM, 6, total);
  // 1:109, and 11:127 at the same place.
  writeMoney(program, FORM_RESIDENT, 109, total);
  for (int line = 0; line < FORM8_CARRIED_LINES; ++line) {
    program.carry.setForm8Line(line, readMoney(program, FORM, line));
  }
}

}  // namespace nytax
