// Saving and loading a return with the 100 copies a return can hold (every supporting form
// type, two copies each of the earnings-tax forms, the rest statements), every field of
// every copy holding a value, so that each field gets its record. Saving makes every copy
// current in turn through the work file; loading re-creates the work file, empties the
// return and reads the file back, as choice 2 does. The saves are timed without the flush
// to the disk, which depends on the disk more than on the program; the flush is timed on
// its own.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "forms/field_value.h"
#include "forms/form_copies.h"
#include "forms/screen_tables.h"
#include "full_return.h"
#include "platform/dos_files.h"
#include "returns/return_loader.h"
#include "returns/return_writer.h"
#include "session/new_return.h"
#include "session/work_file_check.h"
#include "support/test_program.h"
#include "ui/program.h"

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

// The full return, built and saved once, on files that are not flushed to the disk.
struct SavedReturn {
  TestProgram test;

  SavedReturn() {
    bench::prepareFormStore(test);
    buildFullReturn(test.program());
    test.program().files().flushToDisk = false;
    save();
  }
  void save() {
    if (!writeReturnFile(test.program(), RETURN_PATH)) fail("cannot save the return");
  }
  void load() {
    Program& program = test.program();
    if (!openWorkFile(program, '2')) fail("cannot re-create the work file");
    clearReturn(program);
    if (!loadReturnFile(program, RETURN_PATH)) fail("cannot load the return");
  }
};

// The writes of the return file and the work file one save makes: the fault hook, set
// beyond them, counts them down.
int writesOfSave(SavedReturn& saved) {
  constexpr int UNREACHED = 1 << 30;
  platform::DosFiles& files = saved.test.program().files();
  files.writesBeforeFault = UNREACHED;
  saved.save();
  const int writes = UNREACHED - *files.writesBeforeFault;
  files.writesBeforeFault.reset();
  return writes;
}

void BM_SaveFullReturn(benchmark::State& state) {
  SavedReturn saved;
  for (auto _ : state) saved.save();
  setCounters(state, saved.test);
  state.counters["writes"] = writesOfSave(saved);
}

void BM_LoadFullReturn(benchmark::State& state) {
  SavedReturn saved;
  for (auto _ : state) saved.load();
  setCounters(state, saved.test);
}

void BM_SaveAndLoadFullReturn(benchmark::State& state) {
  SavedReturn saved;
  for (auto _ : state) {
    saved.save();
    saved.load();
  }
  setCounters(state, saved.test);
}

// What the disk adds to a save: the file written by the save flushed, put in place and
// its folder flushed. Only that is timed; the file is written anew beforehand each time.
void BM_FlushSavedReturn(benchmark::State& state) {
  SavedReturn saved;
  const std::string bytes = saved.test.readFile("FULL.NY9");
  platform::DosFiles& files = saved.test.program().files();
  files.flushToDisk = true;
  for (auto _ : state) {
    state.PauseTiming();
    int handle = -1;
    uint32_t written = 0;
    if (files.createReplacement(RETURN_PATH, handle) != platform::DOS_OK) fail("cannot create");
    files.write(handle, bytes.data(), static_cast<uint32_t>(bytes.size()), written);
    if (written != bytes.size()) fail("cannot write the return");
    state.ResumeTiming();
    if (files.commit(handle) != platform::DOS_OK || files.putInPlace(handle) != platform::DOS_OK) {
      fail("cannot flush the return");
    }
  }
  setCounters(state, saved.test);
}

BENCHMARK(BM_SaveFullReturn)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadFullReturn)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveAndLoadFullReturn)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FlushSavedReturn)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace nytax

BENCHMARK_MAIN();
