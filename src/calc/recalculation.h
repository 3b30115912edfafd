#pragma once
// When the form computations run and in which order, and the figures of the result line
// under every form page.
#include "calc/money.h"

namespace nytax {
struct FormStore;

// Runs the computation of the copy's form type on the copy's values, which must be the
// resident copy of its type.
void computeFormCopy(FormStore& forms, int copyIndex);

// Full recalculation of the open return: every supporting copy before and after the main
// form, with "Calculating..." on the status row meanwhile. Both recalculations leave the
// lines they could not compute within the range of an amount in `tooLargeLines`.
void recalculateAll(FormStore& forms);

// Recomputes the copy and every copy it supports up to the main form, then leaves the copy
// selected.
void recalculateChain(FormStore& forms, int copyIndex);

// The figures of the result line: the total tax, then the refund when there is an
// overpayment, else the balance due.
struct ReturnResult {
  Money totalTax = 0;
  Money overpayment = 0;
  Money balanceDue = 0;
};
ReturnResult returnResult(const FormStore& forms);

}  // namespace nytax
