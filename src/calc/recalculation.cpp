#include "calc/recalculation.h"

#include <array>

#include "calc/form_computations.h"
#include "forms/form_copies.h"
#include "forms/form_fields.h"
#include "forms/form_lines.h"
#include "forms/form_store.h"
#include "forms/screen_definition.h"

namespace nytax {
namespace {

using CopyComputation = void (*)(FormStore& program, int copyIndex);

int copyNumberOf(const FormStore& program, int copyIndex) {
  return program.copies[copyIndex].copyNumber;
}

// By form type; types without a computation have none.
constexpr std::array<CopyComputation, FORM_TYPE_COUNT> COMPUTATIONS{
    nullptr,
    [](FormStore& p, int) { computeForm1(p); },
    [](FormStore& p, int) { computeForm2(p); },
    [](FormStore& p, int) { computeForm3(p); },
    [](FormStore& p, int) { computeForm4(p); },
    [](FormStore& p, int i) { computeForm5(p, copyNumberOf(p, i)); },
    [](FormStore& p, int i) { computeForm6(p, copyNumberOf(p, i)); },
    [](FormStore& p, int i) { computeForm7(p, i); },
    [](FormStore& p, int) { computeForm8(p); },
    [](FormStore& p, int) { computeForm9(p); },
    [](FormStore& p, int) { computeForm10(p); },
    [](FormStore& p, int) { computeForm11(p); },
    [](FormStore& p, int) { computeForm12(p); },
    [](FormStore& p, int) { computeForm13(p); },
    nullptr,
};

bool isCopyOfReturn(const FormStore& program, int copyIndex) {
  return copyIndex >= 0 && copyIndex <= program.copies.lastCopyIndex && copyIndex < MAX_COPIES;
}

// Makes the copy's type current and the copy its resident copy, then computes it.
void selectAndCompute(FormStore& program, int copyIndex) {
  const int formType = program.copies[copyIndex].formType;
  selectFormType(program, formType);
  switchResidentCopy(program, formType, copyIndex);
  computeFormCopy(program, copyIndex);
}

}  // namespace

void computeFormCopy(FormStore& program, int copyIndex) {
  if (copyIndex < 0 || copyIndex >= MAX_COPIES) return;
  const int formType = program.copies[copyIndex].formType;
  if (formType >= FORM_TYPE_COUNT) return;
  if (const CopyComputation compute = COMPUTATIONS[formType]) compute(program, copyIndex);
  program.tooLargeLines.endCopy(formType, copyIndex);
}

void recalculateAll(FormStore& program) {
  program.notices->beginWork("Calculating...");
  program.tooLargeLines.clear();
  const int last = program.copies.lastCopyIndex;
  for (int i = last; i >= 0; --i) selectAndCompute(program, i);
  for (int i = 1; i <= last; ++i) selectAndCompute(program, i);
  program.notices->endWork();
}

void recalculateChain(FormStore& program, int copyIndex) {
  if (!isCopyOfReturn(program, copyIndex)) return;
  program.tooLargeLines.clear();
  int c = copyIndex;
  // A chain is never longer than the table; the bound keeps a damaged parent link from
  // looping for ever.
  for (int step = 0; step < MAX_COPIES && isCopyOfReturn(program, c); ++step) {
    selectAndCompute(program, c);
    const FormCopy& copy = program.copies[c];
    if (isMainForm(copy.formType)) break;
    c = nthCopyOfType(program, copy.parentType, copy.parentCopyNumber);
  }
  const int formType = program.copies[copyIndex].formType;
  selectFormType(program, formType);
  switchResidentCopy(program, formType, copyIndex);
}

ReturnResult returnResult(const FormStore& program) {
  const bool nonresident = program.copies[0].formType == FORM_NONRESIDENT;
  const int mainForm = nonresident ? FORM_NONRESIDENT : FORM_RESIDENT;
  ReturnResult result;
  result.totalTax = readMoney(program, mainForm,
                              nonresident ? lines::it203::total_taxes : lines::it201::total_taxes);
  result.overpayment = readMoney(
      program, mainForm, nonresident ? lines::it203::overpayment : lines::it201::overpayment);
  result.balanceDue = readMoney(
      program, mainForm, nonresident ? lines::it203::balance_due : lines::it201::balance_due);
  return result;
}

}  // namespace nytax
