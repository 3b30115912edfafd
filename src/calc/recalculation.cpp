/*
 * Runs the form computations through a table indexed by form type and reads the result figures
 * back from the main form. A full recalculation walks the whole copy table, while a chain
 * recalculation follows parent links from one copy up to the main form. Both select each copy
 * before computing it, because the computations work on the resident copy of a type. Both also
 * start by clearing the notes of too large lines, which the computations then fill again.
 */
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

using CopyComputation = void (*)(FormStore& forms, int copyIndex);

// computeForm5 and computeForm6 take the copy number, computeForm7 the index in the copy table.
// Both are plain ints, so the compiler does not notice a mix-up.
int copyNumberOf(const FormStore& forms, int copyIndex) {
  return forms.copies[copyIndex].copyNumber;
}

// By form type; types without a computation have none.
constexpr std::array<CopyComputation, FORM_TYPE_COUNT> COMPUTATIONS{
    nullptr,
    [](FormStore& forms, int) { computeForm1(forms); },
    [](FormStore& forms, int) { computeForm2(forms); },
    [](FormStore& forms, int) { computeForm3(forms); },
    [](FormStore& forms, int) { computeForm4(forms); },
    [](FormStore& forms, int i) { computeForm5(forms, copyNumberOf(forms, i)); },
    [](FormStore& forms, int i) { computeForm6(forms, copyNumberOf(forms, i)); },
    [](FormStore& forms, int i) { computeForm7(forms, i); },
    [](FormStore& forms, int) { computeForm8(forms); },
    [](FormStore& forms, int) { computeForm9(forms); },
    [](FormStore& forms, int) { computeForm10(forms); },
    [](FormStore& forms, int) { computeForm11(forms); },
    [](FormStore& forms, int) { computeForm12(forms); },
    [](FormStore& forms, int) { computeForm13(forms); },
    nullptr,
};

// lastCopyIndex is inclusive. The test against MAX_COPIES keeps the index inside the table even if
// lastCopyIndex is too high.
bool isCopyOfReturn(const FormStore& forms, int copyIndex) {
  return copyIndex >= 0 && copyIndex <= forms.copies.lastCopyIndex && copyIndex < MAX_COPIES;
}

// Makes the copy's type current and the copy its resident copy, then computes it.
void selectAndCompute(FormStore& forms, int copyIndex) {
  const int formType = forms.copies[copyIndex].formType;
  selectFormType(forms, formType);
  switchResidentCopy(forms, formType, copyIndex);
  computeFormCopy(forms, copyIndex);
}

}  // namespace

void computeFormCopy(FormStore& forms, int copyIndex) {
  if (copyIndex < 0 || copyIndex >= MAX_COPIES) return;
  const int formType = forms.copies[copyIndex].formType;
  if (formType >= FORM_TYPE_COUNT) return;
  if (const CopyComputation compute = COMPUTATIONS[formType]) compute(forms, copyIndex);
  // Reached for types without a computation too, so each copy that passes the checks above is
  // closed under its own type and index.
  forms.tooLargeLines.endCopy(formType, copyIndex);
}

void recalculateAll(FormStore& forms) {
  forms.notices->beginWork("Calculating...");
  forms.tooLargeLines.clear();
  const int last = forms.copies.lastCopyIndex;
  // With last = 3 the order is 3, 2, 1, 0, 1, 2, 3. The main form at index 0 is computed once,
  // after the supporting copies it draws on, and the second pass lets those copies use its new
  // figures. The selection from before the call is not restored here.
  for (int i = last; i >= 0; --i) selectAndCompute(forms, i);
  for (int i = 1; i <= last; ++i) selectAndCompute(forms, i);
  forms.notices->endWork();
}

void recalculateChain(FormStore& forms, int copyIndex) {
  // An invalid index returns before the clearing, so the notes of the previous recalculation stay.
  if (!isCopyOfReturn(forms, copyIndex)) return;
  forms.tooLargeLines.clear();
  int c = copyIndex;
  // A chain is never longer than the table; the bound keeps a damaged parent link from
  // looping for ever.
  for (int step = 0; step < MAX_COPIES && isCopyOfReturn(forms, c); ++step) {
    selectAndCompute(forms, c);
    const FormCopy& copy = forms.copies[c];
    // Tested after the computation, so the main form is itself recomputed before the walk ends.
    if (isMainForm(copy.formType)) break;
    c = nthCopyOfType(forms, copy.parentType, copy.parentCopyNumber);
  }
  // The walk leaves the last computed ancestor selected, so the starting copy is selected again.
  const int formType = forms.copies[copyIndex].formType;
  selectFormType(forms, formType);
  switchResidentCopy(forms, formType, copyIndex);
}

// Only reads stored lines, so the figures are as fresh as the last recalculation. The type of copy
// 0 picks the main form, and any type but FORM_NONRESIDENT is read as the resident form.
ReturnResult returnResult(const FormStore& forms) {
  const bool nonresident = forms.copies[0].formType == FORM_NONRESIDENT;
  const int mainForm = nonresident ? FORM_NONRESIDENT : FORM_RESIDENT;
  ReturnResult result;
  result.totalTax = readMoney(forms, mainForm,
                              nonresident ? lines::it203::total_taxes : lines::it201::total_taxes);
  result.overpayment = readMoney(
      forms, mainForm, nonresident ? lines::it203::overpayment : lines::it201::overpayment);
  result.balanceDue = readMoney(
      forms, mainForm, nonresident ? lines::it203::balance_due : lines::it201::balance_due);
  return result;
}

}  // namespace nytax
