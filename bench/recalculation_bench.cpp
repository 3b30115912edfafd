// Full recalculation of a resident return: one with the 100 copies a return can hold (every
// supporting form type, two copies each of the earnings-tax forms, the rest statements) and
// one with the main form alone. The copies take turns through the work file as they do
// while a return is being entered.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <iterator>
#include <string>

#include "calc/form_fields.h"
#include "calc/recalculation.h"
#include "forms/form_copies.h"
#include "forms/storage_layout.h"
#include "program.h"
#include "startup/main_menu.h"
#include "support/form_store_fixture.h"
#include "support/return_builder.h"
#include "support/test_program.h"

namespace nytax {
namespace {

using testing::attachCopy;
using testing::TestProgram;
using testing::useCopy;

constexpr int STATEMENT = FORM_STATEMENT;
constexpr int STATEMENT_MAX_COPIES = 99;
constexpr int EARNINGS_MAX_COPIES = 2;
constexpr uint32_t SCREEN_CACHE_PARAGRAPHS = 3000;

// Where each supporting form is attached: the main-form line its result goes to, or for
// forms 3 and 9 the form-2 line.
struct Attachment {
  int formType;
  int parentField;
  bool onForm2;
};
constexpr Attachment SUPPORTING_FORMS[] = {
    {2, 87, false},  {3, 10, true},    {9, 0, true},    {4, 105, false},
    {5, 96, false},  {5, 96, false},   {6, 100, false}, {6, 100, false},
    {8, 109, false}, {10, 116, false}, {12, 90, false}, {13, 23, false},
};
// Main-form amount lines that statements stand behind.
constexpr int STATEMENT_LINES[] = {24, 25, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 39, 42, 47, 55};

// Screen file names by form type.
constexpr const char* SCREEN_FILES[] = {nullptr, "RES", "CRED", "MIN", "PROP", "CITY", "YONK",
                                        "STMT",  "PAY", "OTHR", "PEN", "NONR", "NCRD", "DAYS"};

void fail(const char* what) {
  std::cerr << what << '\n';
  std::exit(1);
}

// The catalogue, screen files, memory plan and work file of a program about to start a
// return.
void prepareFormStore(TestProgram& test) {
  Program& program = test.program();
  for (int type = 1; type < static_cast<int>(std::size(SCREEN_FILES)); ++type) {
    const int maxCopies = type == STATEMENT        ? STATEMENT_MAX_COPIES
                          : type == 5 || type == 6 ? EARNINGS_MAX_COPIES
                                                   : 1;
    testing::nameFormType(program, type, SCREEN_FILES[type], SCREEN_FILES[type], maxCopies);
    test.writeFile(std::string(SCREEN_FILES[type]) + ".S89", testing::layoutScreenFile(type));
  }
  testing::planFormMemory(program, SCREEN_CACHE_PARAGRAPHS);
  program.options.roundToDollars = 'N';
  if (program.files().create("C:\\TEMP!.S89", program.workFile) != platform::DOS_OK) {
    fail("cannot create the work file");
  }
}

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

void enterSupportingForms(Program& program) {
  int form2 = 0;
  for (const Attachment& a : SUPPORTING_FORMS) {
    const int index = attachCopy(program, a.formType, a.onForm2 ? form2 : 0, a.parentField);
    if (index < 0) fail("cannot attach a supporting form");
    if (a.formType == 2) form2 = index;
    enterAmounts(program, a.formType, 1, 5, 1);
    if (a.formType == 13) enterDaysWorked(program);
  }
  // The rest of the table holds statements of a few amounts each.
  int line = 0;
  while (program.copies.lastCopyIndex + 1 < MAX_COPIES) {
    const int parentField = STATEMENT_LINES[line++ % std::size(STATEMENT_LINES)];
    if (attachCopy(program, STATEMENT, 0, parentField) < 0) fail("cannot attach a statement");
    enterAmounts(program, STATEMENT, 4, 6, 2);
  }
  if (useCopy(program, 0) != 1) fail("cannot return to the main form");
}

void recalculate(benchmark::State& state, bool withCopies) {
  TestProgram test;
  Program& program = test.program();
  prepareFormStore(test);
  enterMainForm(program);
  if (withCopies) enterSupportingForms(program);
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
