/*
 * Carries out computation steps shared by the main forms, with the rows to use passed in by the
 * caller. Each step reads its lines through MainFormLines and writes every result back before the
 * next line needs it, so an amount that was left alone flows into whatever follows. The deduction,
 * taxable income and settlement steps communicate only through those rows.
 */
#include "calc/main_form_lines.h"

#include <algorithm>
#include <string>

#include "calc/deduction_rules.h"
#include "calc/line_arithmetic.h"
#include "calc/rate_schedules.h"
#include "forms/form_store.h"

namespace nytax {

// Compares without the mark's trailing blanks, so the text matches however far it is padded. Any
// other character after the mark, as in "See Statement 2", makes it ordinary text.
bool MainFormLines::showsStatementMark(int row) const {
  const std::string_view shown = readText(forms_, formType_, row);
  const std::string_view mark =
      SEE_STATEMENT_TEXT.substr(0, SEE_STATEMENT_TEXT.find_last_not_of(' ') + 1);
  if (shown.substr(0, mark.size()) != mark) return false;
  return shown.find_first_not_of(' ', mark.size()) == std::string_view::npos;
}

void sumEarningsTaxCopies(MainFormLines& lines, int formType, int row) {
  const FormStore& forms = lines.forms();
  const int copies = forms.formTypes[formType].copyCount;
  if (copies == 0) return;
  const bool city = formType == nytax::lines::nyc203::TYPE;
  Money total = 0;
  // Carried taxes are numbered from 1, like the form copies.
  for (int copy = 1; copy <= copies; ++copy) {
    const Money tax =
        city ? forms.carry.cityEarningsTax(copy) : forms.carry.yonkersEarningsTax(copy);
    total = lines.add(total, tax);
  }
  lines.set(row, total);
}

// The mark goes with the statement or override that put it there.
void markStatementLines(MainFormLines& f, std::initializer_list<StatementLine> statementLines) {
  for (const StatementLine& line : statementLines) {
    // Blanks replace the description only if it still holds the mark, so a description typed by
    // the user survives.
    if (f.leftAlone(line.amountRow)) {
      f.setText(line.textRow, SEE_STATEMENT_TEXT);
    } else if (f.showsStatementMark(line.textRow)) {
      f.setText(line.textRow, std::string(SEE_STATEMENT_TEXT.size(), ' '));
    }
  }
}

void computeItemizedDeduction(MainFormLines& f, int incomeRow, const ItemizedDeductionLines& rows) {
  constexpr int DEDUCTIONS = 8;
  Money total = 0;
  for (int k = 0; k < DEDUCTIONS; ++k) total = f.add(total, f.get(rows.firstDeduction + k));
  f.set(rows.federalTotal, total);
  f.set(rows.lessIncomeTaxes,
        notBelowZero(f.subtract(f.get(rows.federalTotal), f.get(rows.incomeTaxes))));
  f.set(rows.withAdditions, f.add(f.get(rows.lessIncomeTaxes), f.get(rows.additions)));
  // The reduction depends on the total with additions, so that row must be stored first.
  f.set(rows.reduction, itemizedReduction(f.forms(), f.filingStatus(), f.get(incomeRow),
                                          f.get(rows.withAdditions)));
  f.set(rows.deduction, notBelowZero(f.subtract(f.get(rows.withAdditions), f.get(rows.reduction))));
}

void computeTaxableIncome(MainFormLines& f, const TaxableIncomeLines& rows) {
  f.set(rows.dependentExemptions,
        f.claimedAsDependent() ? 0 : f.multiply(DEPENDENT_EXEMPTION, f.count(rows.dependents)));
  // An overridden taxable income stays as it is, and the state tax below is computed from it.
  if (!f.leftAlone(rows.taxableIncome)) {
    f.set(rows.taxableIncome, notBelowZero(f.subtract(f.get(rows.incomeLessDeduction),
                                                      f.get(rows.dependentExemptions))));
  }
  f.set(rows.stateTax, computeScheduleTax(f.forms(), f.get(rows.taxableIncome), STATE_TAX));
}

void settlePayments(MainFormLines& f, const SettlementLines& rows) {
  const int paymentsRow = rows.payments;
  const int taxRow = rows.tax;
  const int overpaymentRow = rows.overpayment;
  const int refundRow = rows.refund;
  const int appliedRow = rows.appliedToNextYear;
  const int balanceDueRow = rows.balanceDue;
  // Equal payments and tax take the other branch, which sets all four lines to 0.
  if (f.get(paymentsRow) > f.get(taxRow)) {
    f.set(overpaymentRow, f.subtract(f.get(paymentsRow), f.get(taxRow)));
    // The cap must come before the refund, or the refund could turn negative. Payments of 50000
    // against a tax of 42000 overpay 8000; a typed 10000 is cut to 8000 and the refund is 0.
    f.set(appliedRow, std::min(f.get(appliedRow), f.get(overpaymentRow)));
    f.set(refundRow, f.subtract(f.get(overpaymentRow), f.get(appliedRow)));
    f.set(balanceDueRow, 0);
  } else {
    f.set(overpaymentRow, 0);
    f.set(refundRow, 0);
    f.set(appliedRow, 0);
    f.set(balanceDueRow, f.subtract(f.get(taxRow), f.get(paymentsRow)));
  }
}

}  // namespace nytax
