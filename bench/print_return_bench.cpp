// Print runs rendered to PDF as `nytax89 print RETURN --output NAME.pdf` does it: the
// 100-copy return on the shipped layouts, and the sample return on the shipped forms, each
// once as the print run alone and once with the PDF file written.
#include <benchmark/benchmark.h>

#include <cstring>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "calc/recalculation.h"
#include "forms/form_copies.h"
#include "forms/form_fields.h"
#include "forms/storage_layout.h"
#include "full_return.h"
#include "print/print_return.h"
#include "print/print_sink.h"
#include "render/pdf_output.h"
#include "returns/return_loader.h"
#include "session/new_return.h"
#include "session/options_file.h"
#include "session/work_file_check.h"
#include "startup/startup.h"
#include "support/test_program.h"
#include "ui/program.h"

namespace nytax {
namespace {

using bench::fail;
using testing::TestProgram;

// The shipped layout of each form type of the full return, under the screen file names the
// return's catalogue gives them (statements print without a layout).
constexpr std::pair<const char*, const char*> LAYOUTS[] = {
    {"RES", "IT201"},  {"CRED", "I201A"}, {"MIN", "IT220"},  {"PROP", "IT214"},
    {"CITY", "NY203"}, {"YONK", "Y203"},  {"PAY", "ESTPY"},  {"OTHR", "I112R"},
    {"PEN", "I2105"},  {"NONR", "IT203"}, {"NCRD", "I203A"}, {"DAYS", "I203B"},
};

// Each layout is stored under the catalogue's screen name, so IT201.P89 becomes RES.P89. Without
// an overwrite option copy_file throws when the target exists, so this can run only once for a
// TestProgram.
void copyShippedLayouts(const TestProgram& test) {
  const std::filesystem::path data(NYTAX_BUILD_DATA_DIR);
  for (const auto& [fixtureName, shippedName] : LAYOUTS) {
    std::filesystem::copy_file(data / (std::string(shippedName) + ".P89"),
                               test.folder() / (std::string(fixtureName) + ".P89"));
  }
}

// Row 0 is left alone, and the loop stops after row 11 or the form's last row, whichever comes
// first. Fields whose room is not 4 are skipped; row 3, if it qualifies, gets 12345 * 3 = 37035.
void fillCopy(Program& program, int formType) {
  for (int row = 1; row < 12 && row < layoutRowCount(formType); ++row) {
    if (fieldRoom(formType, row) == 4) writeMoney(program, formType, row, 12345 * row);
  }
}

// The defaults go in first because prepareFormStore then sets the work path and drive in the same
// options. The main form must be started before attachEveryCopy adds copies to it, and the
// recalculation comes last to take in the amounts just entered.
void prepareFullReturn(TestProgram& test) {
  Program& program = test.program();
  setDefaultOptions(program);
  bench::prepareFormStore(test);
  copyShippedLayouts(test);
  clearReturn(program);
  if (!startNewReturn(program, FORM_RESIDENT)) fail("cannot start the return");
  writeChar(program, FORM_RESIDENT, 18, '2');
  writeMoney(program, FORM_RESIDENT, 23, 5400000);
  bench::attachEveryCopy(program, fillCopy);
  recalculateAll(program);
}

// The test folder serves as drive C:, so the sample copied into it is loaded as C:\SAMPLE.NY9.
void prepareSampleReturn(TestProgram& test) {
  Program& program = test.program();
  startUp(program);
  const std::filesystem::path sample =
      std::filesystem::path(NYTAX_BUILD_DATA_DIR) / "samples" / "SAMPLE.NY9";
  std::filesystem::copy_file(sample, test.folder() / "SAMPLE.NY9");
  if (!openWorkFile(program, '2')) fail("cannot create the work file");
  clearReturn(program);
  if (!loadReturnFile(program, "C:\\SAMPLE.NY9")) fail("cannot load the sample return");
  recalculateAll(program);
}

std::string printRun(Program& program) {
  MemorySink sink;
  // The program holds a pointer to this local sink, so it is set back to null before the function
  // returns. A run that does not finish ends the process in fail instead.
  program.run.sink = &sink;
  program.options.printFlags[PRINT_TO_FILE] = 'Y';
  selectAllCopies(program);
  if (printReturn(program) != PRINT_DONE) fail("the print run did not finish");
  program.run.sink = nullptr;
  return sink.bytes;
}

// The return is prepared outside the timed loop, and the iterations all print that same return.
// The bytes counter is the size of the last run, not a sum.
void printOnly(benchmark::State& state, void (*prepare)(TestProgram&)) {
  TestProgram test(std::map<std::string, std::string>{{"NYTAX89_DATA", NYTAX_BUILD_DATA_DIR}});
  prepare(test);
  size_t bytes = 0;
  for (auto _ : state) bytes = printRun(test.program()).size();
  state.counters["copies"] = test.program().copies.lastCopyIndex + 1;
  state.counters["bytes"] = static_cast<double>(bytes);
}

// The print run is timed here as well, so the cost of making the PDF is the difference from
// printOnly on the same return.
void printToPdf(benchmark::State& state, void (*prepare)(TestProgram&)) {
  TestProgram test(std::map<std::string, std::string>{{"NYTAX89_DATA", NYTAX_BUILD_DATA_DIR}});
  prepare(test);
  // Answers every name with no value, so the host's variables do not reach writePdf through this
  // lookup.
  const auto environment = [](const std::string&) { return std::optional<std::string>(); };
  size_t bytes = 0;
  for (auto _ : state) {
    const std::string stream = printRun(test.program());
    // Reset for each document, so pdfBytes is the size of one PDF. The callback counts the bytes
    // and drops them.
    bytes = 0;
    const std::optional<render::PdfFailure> failure =
        render::writePdf(stream, {}, environment, [&bytes](std::string_view more) {
          bytes += more.size();
          return true;
        });
    if (failure) fail(failure->message("the document").c_str());
  }
  state.counters["copies"] = test.program().copies.lastCopyIndex + 1;
  state.counters["pdfBytes"] = static_cast<double>(bytes);
}

void BM_PrintFullReturn(benchmark::State& state) { printOnly(state, prepareFullReturn); }
void BM_PrintFullReturnToPdf(benchmark::State& state) { printToPdf(state, prepareFullReturn); }
void BM_PrintSampleReturn(benchmark::State& state) { printOnly(state, prepareSampleReturn); }
void BM_PrintSampleReturnToPdf(benchmark::State& state) { printToPdf(state, prepareSampleReturn); }

// With no fixed iteration count the library picks one and may call the function several times to
// find it; each call prepares a new TestProgram.
BENCHMARK(BM_PrintFullReturn)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PrintFullReturnToPdf)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PrintSampleReturn)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PrintSampleReturnToPdf)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace nytax

BENCHMARK_MAIN();
