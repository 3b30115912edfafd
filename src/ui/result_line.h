#pragma once
// The result line under every form page.
namespace nytax {
struct Program;

// "TAX = " with the total tax, then the refund or the balance due, on row 24.
void showResultLine(Program& program);

}  // namespace nytax
