// Full recalculation of a resident return: one with the 100 copies a return can hold (every
// supporting form type, two copies each of the earnings-tax forms, the rest statements) and
// one with the main form alone. The copies take turns through the work file as they do
// while a return is being entered.
#include <benchmark/benchmark.h>

#include "calc/recalculation.h"
#include "forms/form_copies.h"
#include "forms/form_fields.h"
#include "forms/storage_layout.h"
#include "full_return.h"
#include "session/new_return.h"
#include "support/test_program.h"
#include "ui/program.h"

namespace nytax {
namespace {

using bench::fail;
using testing::TestProgram;

// A few amounts on the first lines of the copy just attached, where the lines hold amounts.
void enterAmounts(Program& program, int formType, int firstRow, int rows, int step) {
  for (int k = 0; k < rows; ++k) {
    const int row = firstRow + step * k;
    if (fieldRoom(formType, row) == 4) writeMoney(program, formType, row, 2500 * (k + 1));
  }
}

// Married filing jointly in New York City, wages, interest and itemized deductions.
void enterMainForm(Program& program) {
  clearReturn(program);
  if (!startNewReturn(program, FORM_RESIDENT)) fail("cannot start the return");
  writeChar(program, FORM_RESIDENT, 18, '2');
  writeShort(program, FORM_RESIDENT, 22, 3);
  writeMoney(program, FORM_RESIDENT, 23, 5400000);
  writeMoney(program, FORM_RESIDENT, 26, 120000);
  writeMoney(program, FORM_RESIDENT, 58, 600000);
  writeMoney(program, FORM_RESIDENT, 59, 450000);
  writeChar(program, FORM_RESIDENT, 92, 'Y');
  writeMoney(program, FORM_RESIDENT, 106, 250000);
}

// The main form's wages, 200 of 250 days worked in the state.
void enterDaysWorked(Program& program) {
  writeMoney(program, 13, 0, readMoney(program, FORM_RESIDENT, 23));
  writeShort(program, 13, 1, 250);
  writeShort(program, 13, 9, 50);
}

// A few amounts on each supporting form and statement; the days worked on form 13.
void fillCopy(Program& program, int formType) {
  if (formType == FORM_STATEMENT) {
    enterAmounts(program, formType, 4, 6, 2);
    return;
  }
  enterAmounts(program, formType, 1, 5, 1);
  if (formType == 13) enterDaysWorked(program);
}

void recalculate(benchmark::State& state, bool withCopies) {
  TestProgram test;
  Program& program = test.program();
  bench::prepareFormStore(test);
  program.options.roundToDollars = 'N';
  enterMainForm(program);
  if (withCopies) bench::attachEveryCopy(program, fillCopy);
  recalculateAll(program);
  for (auto _ : state) {
    recalculateAll(program);
    benchmark::DoNotOptimize(program.data.resident.data());
  }
  state.counters["copies"] = program.copies.lastCopyIndex + 1;
  state.counters["totalTax"] = readMoney(program, FORM_RESIDENT, 104);
}

void BM_RecalculateAllFullReturn(benchmark::State& state) { recalculate(state, true); }
void BM_RecalculateAllMainFormOnly(benchmark::State& state) { recalculate(state, false); }

BENCHMARK(BM_RecalculateAllFullReturn)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RecalculateAllMainFormOnly)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace nytax

BENCHMARK_MAIN();
