#include "calc/main_form_lines.h"

#include <algorithm>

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

void settlePayments(MainFormLines& f, int paymentsRow, int taxRow, int overpaymentRow) {
  const int refundRow = overpaymentRow + 1;
  const int appliedRow = overpaymentRow + 2;
  const int balanceDueRow = overpaymentRow + 3;
  if (f.get(paymentsRow) > f.get(taxRow)) {
    f.set(overpaymentRow, subtractMoney(f.get(paymentsRow), f.get(taxRow)));
    f.set(appliedRow, std::min(f.get(appliedRow), f.get(overpaymentRow)));
    f.set(refundRow, subtractMoney(f.get(overpaymentRow), f.get(appliedRow)));
    f.set(balanceDueRow, 0);
  } else {
    f.set(overpaymentRow, 0);
    f.set(refundRow, 0);
    f.set(appliedRow, 0);
    f.set(balanceDueRow, subtractMoney(f.get(taxRow), f.get(paymentsRow)));
  }
}

}  // namespace nytax
