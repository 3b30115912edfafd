// A print run of 300 pages rendered to PDF, as `nytax89 pdf` and the "pdf:" printer port
// do it: every line of every page printed (form texts, amounts, underlined captions, bold
// headings, condensed notes, box-drawing rules), once as the page model alone and once
// through the whole PDF file, embedded fonts, compression and the write to disk included.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "print/pdf_output.h"
#include "print/pdf_sample_streams.h"
#include "render/stream_render.h"

namespace nytax {
namespace {

using testing::Mark;
using testing::Placement;

constexpr int PAGES = 300;

std::vector<Placement> fullPages() {
  std::vector<Placement> placements;
  for (int page = 1; page <= PAGES; ++page) {
    placements.push_back({page, 1, 1, "IT-201  RESIDENT INCOME TAX RETURN  1989", Mark::BOLD});
    for (int line = 2; line <= 66; ++line) {
      const std::string number = std::to_string(line);
      if (line % 11 == 0) {
        placements.push_back({page, line, 1, std::string(80, '\xc4')});
        continue;
      }
      placements.push_back(
          {page, line, 1, number + " WAGES, SALARIES, TIPS, ETC.", Mark::UNDERLINE});
      placements.push_back({page, line, 40, "\xb3 SEE INSTRUCTIONS", Mark::CONDENSED});
      placements.push_back({page, line, 66, "  12,345,6" + number.substr(0, 1) + ".00"});
    }
  }
  return placements;
}

const std::string& fullStream() {
  static const std::string stream = testing::escPStream(fullPages());
  return stream;
}

void BM_RenderPages(benchmark::State& state) {
  const std::string& stream = fullStream();
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        render::renderPrintStream(stream, {render::PrinterLanguage::ESC_P, false}));
  }
  state.counters["pages"] = PAGES;
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * stream.size()));
}
BENCHMARK(BM_RenderPages)->Unit(benchmark::kMillisecond);

void BM_WritePdf(benchmark::State& state) {
  const std::string& stream = fullStream();
  const std::filesystem::path output = std::filesystem::temp_directory_path() /
                                       ("nytax89-bench-" + std::to_string(getpid()) + ".pdf");
  const platform::Environment environment = [](const std::string& name) {
    const char* value = std::getenv(name.c_str());
    return value ? std::optional<std::string>(value) : std::nullopt;
  };
  print::PdfRequest request;
  request.title = "BENCH    300 PAGES";
  for (auto _ : state) {
    const print::PdfOutcome outcome =
        print::renderPrintStreamToPdf(stream, request, output, environment);
    if (!outcome.written) state.SkipWithError(outcome.failure.c_str());
  }
  state.counters["pages"] = PAGES;
  state.counters["file_bytes"] = static_cast<double>(std::filesystem::file_size(output));
  std::filesystem::remove(output);
}
BENCHMARK(BM_WritePdf)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace nytax

BENCHMARK_MAIN();
