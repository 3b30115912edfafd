#pragma once
// The lines of the main form in the resident area, by field row of its own form type.
#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "calc/money.h"
#include "forms/form_fields.h"
#include "forms/form_lines.h"

namespace nytax {
struct FormStore;

class MainFormLines {
 public:
  MainFormLines(FormStore& forms, int formType) : forms_(forms), formType_(formType) {}

  FormStore& forms() { return forms_; }
  Money get(int row) const { return readMoney(forms_, formType_, row); }
  void set(int row, Money value) { writeMoney(forms_, formType_, row, value); }
  int16_t count(int row) const { return readShort(forms_, formType_, row); }
  char flag(int row) const { return readChar(forms_, formType_, row); }
  void setFlag(int row, char value) { writeChar(forms_, formType_, row, value); }
  void setText(int row, std::string_view text) { writeText(forms_, formType_, row, text); }
  bool leftAlone(int row) const { return nytax::leftAlone(forms_, formType_, row); }
  // The description line holds the mark of a statement ("See Statement").
  bool showsStatementMark(int row) const;

  // Both main forms keep these two lines in the same rows.
  static_assert(lines::it201::filing_status == lines::it203::filing_status);
  static_assert(lines::it201::claimed_as_dependent == lines::it203::claimed_as_dependent);
  char filingStatus() const { return flag(lines::it201::filing_status); }
  bool claimedAsDependent() const { return flag(lines::it201::claimed_as_dependent) == 'Y'; }

  // The arithmetic of the computations on the form store.
  Money add(Money a, Money b) { return addMoney(forms_, a, b); }
  Money subtract(Money a, Money b) { return subtractMoney(forms_, a, b); }
  Money multiply(Money a, int32_t count) { return multiplyMoney(forms_, a, count); }

  Money sum(std::initializer_list<int> rows) {
    Money total = 0;
    for (int row : rows) total = add(total, get(row));
    return total;
  }

 private:
  FormStore& forms_;
  int formType_;
};

// The earnings taxes carried for the copies of form 5 or 6, summed into the line when the
// return has copies of that form; without copies the line keeps its value.
void sumEarningsTaxCopies(MainFormLines& lines, int formType, int row);

// The lines that settle the total payments against the total tax.
struct SettlementLines {
  int payments;
  int tax;
  int overpayment;
  int refund;
  int appliedToNextYear;  // typed; limited to the overpayment
  int balanceDue;
};

// The overpayment, refund, amount applied to next year's tax and balance due.
void settlePayments(MainFormLines& lines, const SettlementLines& rows);

// The text a line's description shows when a statement or an override stands behind it.
constexpr std::string_view SEE_STATEMENT_TEXT = "See Statement       ";

// An amount line and the line of its description.
struct StatementLine {
  int amountRow;
  int textRow;
};

// Each amount left alone (a statement stands behind it) says so in its description line.
void markStatementLines(MainFormLines& lines, std::initializer_list<StatementLine> statementLines);

// The lines of the itemized deduction schedule.
struct ItemizedDeductionLines {
  int firstDeduction;  // eight consecutive federal deductions
  int federalTotal;
  int incomeTaxes;  // taken off the total
  int lessIncomeTaxes;
  int additions;
  int withAdditions;
  int reduction;  // for high incomes
  int deduction;
};

// The itemized deduction from the eight deductions, with the reduction for the income of
// `incomeRow`.
void computeItemizedDeduction(MainFormLines& lines, int incomeRow,
                              const ItemizedDeductionLines& rows);

// The lines from the income less the deduction to its state tax.
struct TaxableIncomeLines {
  int incomeLessDeduction;
  int dependents;  // a count
  int dependentExemptions;
  int taxableIncome;  // left alone when overridden
  int stateTax;
};

// The exemptions for the dependents, the taxable income (unless left alone) and its tax.
void computeTaxableIncome(MainFormLines& lines, const TaxableIncomeLines& rows);

}  // namespace nytax
