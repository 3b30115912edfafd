#include "calc/main_form_lines.h"

#include "program.h"

namespace nytax {
namespace {

constexpr int FORM_CITY_EARNINGS = 5;

}  // namespace

void sumEarningsTaxCopies(MainFormLines& lines, int formType, int row) {
  const Program& program = lines.program();
  const int copies = program.formTypes[formType].copyCount;
  if (copies == 0) return;
  const bool city = formType == FORM_CITY_EARNINGS;
  Money total = 0;
  for (int copy = 1; copy <= copies; ++copy) {
    const Money tax =
        city ? program.carry.cityEarningsTax(copy) : program.carry.yonkersEarningsTax(copy);
    total = addMoney(total, tax);
  }
  lines.set(row, total);
}

}  // namespace nytax
