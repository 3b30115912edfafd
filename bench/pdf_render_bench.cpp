// A print run of 300 pages rendered to PDF, as `nytax89 pdf` and the "pdf:" printer port
// do it: every line of every page printed (dense_pages.h), once as the page model alone
// and once through the whole PDF document, embedded fonts and compression included.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "dense_pages.h"
#include "render/pdf_output.h"
#include "render/stream_renderer.h"

namespace nytax {
namespace {

constexpr int PAGES = 300;

const std::string& fullStream() {
  static const std::string stream = bench::denseStream(PAGES);
  return stream;
}

void BM_RenderPages(benchmark::State& state) {
  const std::string& stream = fullStream();
  for (auto _ : state) {
    size_t pages = 0;
    render::StreamRenderer renderer(render::FormatChoice::of({}),
                                    [&pages](render::RenderedPage&&) { ++pages; });
    renderer.feed(stream);
    renderer.finish();
    benchmark::DoNotOptimize(pages);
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
