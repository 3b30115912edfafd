#pragma once
// Printing the return in memory (F7 on the form-entry screen).
namespace nytax {
struct Program;

// The print settings, the printer test, then one run of the recalculated return. A return
// without a name prints into "TAX89.LDT" and stays without a name. The caller makes its
// form current again and redraws the entry screen.
void printCurrentReturn(Program& program);

}  // namespace nytax
