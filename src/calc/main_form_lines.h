#pragma once
// The lines of the main form in the resident area, by field row of its own form type.
#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "forms/form_fields.h"
#include "calc/money.h"

namespace nytax {
struct FormStore;

class MainFormLines {
 public:
  MainFormLines(FormStore& program, int formType) : program_(program), formType_(formType) {}

  FormStore& program() { return program_; }
  Money get(int row) const { return readMoney(program_, formType_, row); }
  void set(int row, Money value) { writeMoney(program_, formType_, row, value); }
  int16_t count(int row) const { return readShort(program_, formType_, row); }
  char flag(int row) const { return readChar(program_, formType_, row); }
  void setFlag(int row, char value) { writeChar(program_, formType_, row, value); }
  void setText(int row, std::string_view text) { writeText(program_, formType_, row, text); }
  bool leftAlone(int row) const { return nytax::leftAlone(program_, formType_, row); }
  // The description line holds the mark of a statement ("See Statement").
  bool showsStatementMark(int row) const;

  // Rows 18 and 20 of both main forms.
  char filingStatus() const { return flag(18); }
  bool claimedAsDependent() const { return flag(20) == 'Y'; }

  Money sum(std::initializer_list<int> rows) const {
    Money total = 0;
    for (int row : rows) total = addMoney(total, get(row));
    return total;
  }

 private:
  FormStore& program_;
  int formType_;
};

// The earnings taxes carried for the copies of form 5 or 6, summed into the line when the
// return has copies of that form; without copies the line keeps its value.
void sumEarningsTaxCopies(MainFormLines& lines, int formType, int row);

// The overpayment, refund, amount applied to next year's tax and balance due, on four
// consecutive lines from `overpayment`, from the total payments and the total tax.
void settlePayments(MainFormLines& lines, int paymentsRow, int taxRow, int overpaymentRow);

// The text a line's description shows when a statement or an override stands behind it.
constexpr std::string_view SEE_STATEMENT_TEXT = "See Statement       ";

// An amount line and the line of its description.
struct StatementLine {
  int amountRow;
  int textRow;
};

// Each amount left alone (a statement stands behind it) says so in its description line.
void markStatementLines(MainFormLines& lines, std::initializer_list<StatementLine> statementLines);

// The itemized deduction on 15 lines from `firstRow`: eight deductions and their total, the
// amount taken off it and what remains, the amount added and the total, the reduction for
// the income of `incomeRow`, and the itemized deduction.
void computeItemizedDeduction(MainFormLines& lines, int incomeRow, int firstRow);

// The income less the deduction on the line before `countRow`, the count of dependents on
// it, then the exemptions for them, the taxable income (unless left alone) and its state tax.
void computeTaxableIncome(MainFormLines& lines, int countRow);

}  // namespace nytax
