#pragma once
// When the form computations run and in which order, and the result line under every
// form page.
namespace nytax {
struct Program;

// Runs the computation of the copy's form type on the copy's values, which must be the
// resident copy of its type.
void computeFormCopy(Program& program, int copyIndex);

// Full recalculation of the open return: every supporting copy before and after the main
// form, with "Calculating..." on the status row meanwhile.
void recalculateAll(Program& program);

// Recomputes the copy and every copy it supports up to the main form, then leaves the copy
// selected.
void recalculateChain(Program& program, int copyIndex);

// "TAX = " with the total tax, then the refund or the balance due, on row 24.
void showResultLine(Program& program);

}  // namespace nytax
