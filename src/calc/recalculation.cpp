#include "calc/recalculation.h"

#include <array>

#include "calc/form_computations.h"
#include "calc/form_fields.h"
#include "forms/form_copies.h"
#include "forms/screen_definition.h"
#include "program.h"
#include "ui/formatting.h"
#include "ui/screen.h"

namespace nytax {
namespace {

using CopyComputation = void (*)(Program& program, int copyIndex);

int copyNumberOf(const Program& program, int copyIndex) {
  return program.copies[copyIndex].copyNumber;
}

// By form type; types without a computation have none.
constexpr std::array<CopyComputation, FORM_TYPE_COUNT> COMPUTATIONS{
    nullptr,
    [](Program& p, int) { computeForm1(p); },
    [](Program& p, int) { computeForm2(p); },
    [](Program& p, int) { computeForm3(p); },
    [](Program& p, int) { computeForm4(p); },
    [](Program& p, int i) { computeForm5(p, copyNumberOf(p, i)); },
    [](Program& p, int i) { computeForm6(p, copyNumberOf(p, i)); },
    [](Program& p, int i) { computeForm7(p, i); },
    [](Program& p, int) { computeForm8(p); },
    [](Program& p, int) { computeForm9(p); },
    [](Program& p, int) { computeForm10(p); },
    [](Program& p, int) { computeForm11(p); },
    [](Program& p, int) { computeForm12(p); },
    [](Program& p, int) { computeForm13(p); },
    nullptr,
};

bool isCopyOfReturn(const Program& program, int copyIndex) {
  return copyIndex >= 0 && copyIndex <= program.copies.lastCopyIndex && copyIndex < MAX_COPIES;
}

// Makes the copy's type current and the copy its resident copy, then computes it.
void selectAndCompute(Program& program, int copyIndex) {
  const int formType = program.copies[copyIndex].formType;
  selectFormType(program, formType);
  switchResidentCopy(program, formType, copyIndex);
  computeFormCopy(program, copyIndex);
}

constexpr int RESULT_ROW = STATUS_ROW;

void clearCalculatingArea(Program& program) { clearWindow(program, RESULT_ROW, 1, RESULT_ROW, 54); }

void putAmount(Program& program, int column, Money value) {
  char text[AMOUNT_TEXT_SIZE];
  formatAmount(value, text, 10, 2);
  putText(program, RESULT_ROW, column, text);
}

}  // namespace

void computeFormCopy(Program& program, int copyIndex) {
  if (copyIndex < 0 || copyIndex >= MAX_COPIES) return;
  const int formType = program.copies[copyIndex].formType;
  if (formType >= FORM_TYPE_COUNT) return;
  if (const CopyComputation compute = COMPUTATIONS[formType]) compute(program, copyIndex);
}

void recalculateAll(Program& program) {
  program.screen.currentAttribute = attribute(program, ATTR_MESSAGE) | BRIGHT;
  clearCalculatingArea(program);
  putText(program, RESULT_ROW, 4, "Calculating...");
  flushScreen(program);
  const int last = program.copies.lastCopyIndex;
  for (int i = last; i >= 0; --i) selectAndCompute(program, i);
  for (int i = 1; i <= last; ++i) selectAndCompute(program, i);
  program.screen.currentAttribute = blankAttribute(program);
  clearCalculatingArea(program);
}

void recalculateChain(Program& program, int copyIndex) {
  if (!isCopyOfReturn(program, copyIndex)) return;
  int c = copyIndex;
  // A chain is never longer than the table; the bound keeps a damaged parent link from
  // looping for ever.
  for (int step = 0; step < MAX_COPIES && isCopyOfReturn(program, c); ++step) {
    selectAndCompute(program, c);
    const FormCopy& copy = program.copies[c];
    if (copy.formType == FORM_RESIDENT || copy.formType == FORM_NONRESIDENT) break;
    c = nthCopyOfType(program, copy.parentType, copy.parentCopyNumber);
  }
  const int formType = program.copies[copyIndex].formType;
  selectFormType(program, formType);
  switchResidentCopy(program, formType, copyIndex);
}

void showResultLine(Program& program) {
  clearWindow(program, RESULT_ROW, 1, RESULT_ROW, 53);
  program.screen.currentAttribute = attribute(program, ATTR_MESSAGE);
  const bool nonresident = program.copies[0].formType == FORM_NONRESIDENT;
  const int mainForm = nonresident ? FORM_NONRESIDENT : FORM_RESIDENT;
  const Money totalTax = readMoney(program, mainForm, nonresident ? 123 : 104);
  const Money overpayment = readMoney(program, mainForm, nonresident ? 129 : 111);
  putText(program, RESULT_ROW, 4, "TAX = ");
  putAmount(program, 15, totalTax);
  if (overpayment > 0) {
    putText(program, RESULT_ROW, 25, "  REFUND = ");
    putAmount(program, 36, overpayment);
  } else {
    putText(program, RESULT_ROW, 25, "  BALANCE DUE = ");
    putAmount(program, 41, readMoney(program, mainForm, nonresident ? 132 : 114));
  }
}

}  // namespace nytax
