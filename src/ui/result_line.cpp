/*
 * Writes the tax and then either the refund or the balance due on the status row, and sets the
 * flag in the UI state that clearStatusRow takes back.
 */
#include "ui/result_line.h"

#include "calc/recalculation.h"
#include "forms/formatting.h"
#include "ui/program.h"
#include "ui/screen.h"

namespace nytax {
namespace {

constexpr int RESULT_ROW = STATUS_ROW;

void putAmount(Program& program, int column, Money value) {
  char text[AMOUNT_TEXT_SIZE];
  formatAmount(value, text, 10, 2);
  putText(program, RESULT_ROW, column, text);
}

}  // namespace

void showResultLine(Program& program) {
  program.ui.resultLineShown = true;
  // Stops at column 53 because the lock indicators start at 54.
  clearWindow(program, RESULT_ROW, 1, RESULT_ROW, 53);
  program.screen.currentAttribute = attribute(program, ATTR_MESSAGE);
  const ReturnResult result = returnResult(program);
  putText(program, RESULT_ROW, 4, "TAX = ");
  putAmount(program, 15, result.totalTax);
  // With no overpayment the balance due is shown, even when it is zero.
  if (result.overpayment > 0) {
    putText(program, RESULT_ROW, 25, "  REFUND = ");
    putAmount(program, 36, result.overpayment);
  } else {
    putText(program, RESULT_ROW, 25, "  BALANCE DUE = ");
    putAmount(program, 41, result.balanceDue);
  }
}

}  // namespace nytax
