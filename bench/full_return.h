#pragma once
// The return the benchmarks work on: a resident return holding the 100 copies a return can
// have (every supporting form type, two copies each of the earnings-tax forms, the rest
// statements), built on small screen files with a field on every row of each layout.
#include "support/test_program.h"
#include "ui/program.h"

namespace nytax::bench {

// Ends the benchmark run with `what` on standard error.
[[noreturn]] void fail(const char* what);

// The catalogue entries and screen files of the thirteen forms, the memory plan and the work
// file of a program about to start a return.
void prepareFormStore(testing::TestProgram& test);

// Fills in the copy just made current, of form type `formType`.
using FillCopy = void (*)(Program& program, int formType);

// Attaches every supporting form to the main form (forms 3 and 9 to form 2), then
// statements until the copy table is full, filling each new copy with `fillCopy`; ends on
// the main form.
void attachEveryCopy(Program& program, FillCopy fillCopy);

}  // namespace nytax::bench
