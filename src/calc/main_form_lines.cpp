#include "calc/main_form_lines.h"

#include <algorithm>
#include <string>

#include "calc/deduction_rules.h"
#include "calc/line_arithmetic.h"
#include "calc/rate_schedules.h"
#include "forms/form_store.h"

namespace nytax {
namespace {

constexpr int FORM_CITY_EARNINGS = 5;

}  // namespace

bool MainFormLines::showsStatementMark(int row) const {
  const std::string_view shown = readText(program_, formType_, row);
  const std::string_view mark =
      SEE_STATEMENT_TEXT.substr(0, SEE_STATEMENT_TEXT.find_last_not_of(' ') + 1);
  if (shown.substr(0, mark.size()) != mark) return false;
  return shown.find_first_not_of(' ', mark.size()) == std::string_view::npos;
}

void sumEarningsTaxCopies(MainFormLines& lines, int formType, int row) {
  const FormStore& program = lines.program();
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

// The mark goes with the statement or override that put it there.
void markStatementLines(MainFormLines& f, std::initializer_list<StatementLine> statementLines) {
  for (const StatementLine& line : statementLines) {
    if (f.leftAlone(line.amountRow)) {
      f.setText(line.textRow, SEE_STATEMENT_TEXT);
    } else if (f.showsStatementMark(line.textRow)) {
      f.setText(line.textRow, std::string(SEE_STATEMENT_TEXT.size(), ' '));
    }
  }
}

void computeItemizedDeduction(MainFormLines& f, int incomeRow, int firstRow) {
  const int totalRow = firstRow + 8;
  Money total = 0;
  for (int row = firstRow; row < totalRow; ++row) total = addMoney(total, f.get(row));
  f.set(totalRow, total);
  f.set(totalRow + 2, notBelowZero(subtractMoney(f.get(totalRow), f.get(totalRow + 1))));
  f.set(totalRow + 4, addMoney(f.get(totalRow + 2), f.get(totalRow + 3)));
  f.set(totalRow + 5,
        itemizedReduction(f.program(), f.filingStatus(), f.get(incomeRow), f.get(totalRow + 4)));
  f.set(totalRow + 6, notBelowZero(subtractMoney(f.get(totalRow + 4), f.get(totalRow + 5))));
}

void computeTaxableIncome(MainFormLines& f, int countRow) {
  const int incomeRow = countRow - 1;
  const int exemptionRow = countRow + 1;
  const int taxableRow = countRow + 2;
  f.set(exemptionRow,
        f.claimedAsDependent() ? 0 : multiplyMoney(DEPENDENT_EXEMPTION, f.count(countRow)));
  if (!f.leftAlone(taxableRow)) {
    f.set(taxableRow, notBelowZero(subtractMoney(f.get(incomeRow), f.get(exemptionRow))));
  }
  f.set(taxableRow + 1, computeScheduleTax(f.program(), f.get(taxableRow), STATE_TAX));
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
