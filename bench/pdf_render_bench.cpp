// A print run of 300 pages rendered to PDF, as `nytax89 pdf` and the "pdf:" printer port
// do it: every line of every page printed (form texts, amounts, underlined captions, bold
// headings, condensed notes, box-drawing rules), once as the page model alone and once
// through the whole PDF document, embedded fonts and compression included.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "render/pdf_output.h"
#include "render/pdf_sample_streams.h"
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
  const platform::Environment environment = [](const std::string& name) {
    const char* value = std::getenv(name.c_str());
    return value ? std::optional<std::string>(value) : std::nullopt;
  };
  const render::PdfRequest request{"BENCH    300 PAGES", {}};
  size_t bytes = 0;
  for (auto _ : state) {
    bytes = 0;
    const std::optional<render::PdfFailure> failure =
        render::writePdf(stream, request, environment, [&bytes](std::string_view more) {
          bytes += more.size();
          return true;
        });
    if (failure) state.SkipWithError(failure->message("the document").c_str());
  }
  state.counters["pages"] = PAGES;
  state.counters["file_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_WritePdf)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace nytax

BENCHMARK_MAIN();
