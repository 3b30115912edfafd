// Saving and loading a return with the 100 copies a return can hold (every supporting form
// type, two copies each of the earnings-tax forms, the rest statements), every field of
// every copy holding a value, so that each field gets its record. Saving makes every copy
// current in turn through the work file and flushes the file to the disk; loading
// re-creates the work file, empties the return and reads the file back, as choice 2 does.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <iterator>
#include <string>

#include "forms/form_copies.h"
#include "forms/screen_tables.h"
#include "program.h"
#include "returns/return_loader.h"
#include "returns/return_writer.h"
#include "startup/main_menu.h"
#include "support/form_store_fixture.h"
#include "support/return_builder.h"
#include "support/test_program.h"
#include "ui/field_value.h"

namespace nytax {
namespace {

using testing::attachCopy;
using testing::TestProgram;
using testing::useCopy;

constexpr const char* RETURN_PATH = "C:FULL.NY9";
constexpr int STATEMENT_MAX_COPIES = 99;
constexpr int EARNINGS_MAX_COPIES = 2;

// Where each supporting form is attached: the main-form line, or for forms 3 and 9 the
// form-2 line.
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
constexpr int STATEMENT_LINES[] = {24, 25, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 39, 42, 47, 55};

constexpr const char* SCREEN_FILES[] = {nullptr, "RES", "CRED", "MIN", "PROP", "CITY", "YONK",
                                        "STMT",  "PAY", "OTHR", "PEN", "NONR", "NCRD", "DAYS"};

void fail(const char* what) {
  std::cerr << what << '\n';
  std::exit(1);
}

// Screen files with a field on every row of each layout, the memory plan and the work file.
void prepareFormStore(TestProgram& test) {
  Program& program = test.program();
  for (int type = 1; type < static_cast<int>(std::size(SCREEN_FILES)); ++type) {
    const int maxCopies = type == FORM_STATEMENT   ? STATEMENT_MAX_COPIES
                          : type == 5 || type == 6 ? EARNINGS_MAX_COPIES
                                                   : 1;
    testing::nameFormType(program, type, SCREEN_FILES[type], SCREEN_FILES[type], maxCopies);
    test.writeFile(std::string(SCREEN_FILES[type]) + ".S89", testing::layoutScreenFile(type));
  }
  testing::planFormMemory(program);
  std::memcpy(program.options.workPath.data(), "C:", 3);
  program.options.workDrive = 'C';
  program.workFilePath = "C:\\TEMP!.S89";
  if (!openWorkFile(program, '1')) fail("cannot create the work file");
}

// A value in every field of the current copy: full-width texts, characters, counts and
// amounts.
void fillEveryField(Program& program, int formType) {
  const int lastField = program.formTypes[formType].lastField;
  for (int row = 0; row <= lastField; ++row) {
    const FieldDescriptor& field = program.screens.currentFields[row];
    switch (field.kind & KIND_MASK) {
      case KIND_TEXT:
        writeFieldText(field, std::string(field.width, 'X').c_str());
        break;
      case KIND_CHARACTER:
      case KIND_YES_NO:
        field.storage[0] = 'Y';
        break;
      case KIND_SHORT:
        writeFieldShort(field, static_cast<int16_t>(row + 1));
        break;
      default:
        writeFieldLong(field, 100 * (row + 1));
    }
  }
}

void buildFullReturn(Program& program) {
  clearReturn(program);
  if (!startNewReturn(program, FORM_RESIDENT)) fail("cannot start the return");
  fillEveryField(program, FORM_RESIDENT);
  int form2 = 0;
  for (const Attachment& a : SUPPORTING_FORMS) {
    const int index = attachCopy(program, a.formType, a.onForm2 ? form2 : 0, a.parentField);
    if (index < 0) fail("cannot attach a supporting form");
    if (a.formType == 2) form2 = index;
    fillEveryField(program, a.formType);
  }
  int line = 0;
  while (program.copies.lastCopyIndex + 1 < MAX_COPIES) {
    const int parentField = STATEMENT_LINES[line++ % std::size(STATEMENT_LINES)];
    if (attachCopy(program, FORM_STATEMENT, 0, parentField) < 0) fail("cannot attach a statement");
    fillEveryField(program, FORM_STATEMENT);
  }
  if (useCopy(program, 0) != 1) fail("cannot return to the main form");
}

void setCounters(benchmark::State& state, TestProgram& test) {
  state.counters["copies"] = test.program().copies.lastCopyIndex + 1;
  state.counters["fileBytes"] = static_cast<double>(test.readFile("FULL.NY9").size());
}

void BM_SaveFullReturn(benchmark::State& state) {
  TestProgram test;
  prepareFormStore(test);
  buildFullReturn(test.program());
  for (auto _ : state) {
    if (!writeReturnFile(test.program(), RETURN_PATH)) fail("cannot save the return");
  }
  setCounters(state, test);
}

void BM_LoadFullReturn(benchmark::State& state) {
  TestProgram test;
  Program& program = test.program();
  prepareFormStore(test);
  buildFullReturn(program);
  if (!writeReturnFile(program, RETURN_PATH)) fail("cannot save the return");
  for (auto _ : state) {
    if (!openWorkFile(program, '2')) fail("cannot re-create the work file");
    clearReturn(program);
    if (!loadReturnFile(program, RETURN_PATH)) fail("cannot load the return");
  }
  setCounters(state, test);
}

BENCHMARK(BM_SaveFullReturn)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadFullReturn)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace nytax

BENCHMARK_MAIN();
