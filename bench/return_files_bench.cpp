// Saving and loading a return with the 100 copies a return can hold (every supporting form
// type, two copies each of the earnings-tax forms, the rest statements), every field of
// every copy holding a value, so that each field gets its record. Saving makes every copy
// current in turn through the work file and flushes the file to the disk; loading
// re-creates the work file, empties the return and reads the file back, as choice 2 does.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "forms/field_value.h"
#include "forms/form_copies.h"
#include "forms/screen_tables.h"
#include "full_return.h"
#include "menu/main_menu.h"
#include "program.h"
#include "returns/return_loader.h"
#include "returns/return_writer.h"
#include "support/test_program.h"

namespace nytax {
namespace {

using bench::fail;
using testing::TestProgram;

constexpr const char* RETURN_PATH = "C:FULL.NY9";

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
  bench::attachEveryCopy(program, fillEveryField);
}

void setCounters(benchmark::State& state, TestProgram& test) {
  state.counters["copies"] = test.program().copies.lastCopyIndex + 1;
  state.counters["fileBytes"] = static_cast<double>(test.readFile("FULL.NY9").size());
}

void BM_SaveFullReturn(benchmark::State& state) {
  TestProgram test;
  bench::prepareFormStore(test);
  buildFullReturn(test.program());
  for (auto _ : state) {
    if (!writeReturnFile(test.program(), RETURN_PATH)) fail("cannot save the return");
  }
  setCounters(state, test);
}

void BM_LoadFullReturn(benchmark::State& state) {
  TestProgram test;
  Program& program = test.program();
  bench::prepareFormStore(test);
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
