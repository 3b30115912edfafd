// The commands for scripts over a folder of returns: `recalc` and `show --json` over 1,000
// returns in one run of the program, against one run a return. Each return is the shipped
// sample under its own name. The counter `returnsPerSecond` is what a preparer's script
// gets; the one-run figures should be many times the separate-run ones. The returns are
// kept under TMPDIR: on a disk, a recalc run writes its returns, then flushes them to the
// disk together and renames them, and a separate run a return pays a flush for each;
// TMPDIR=/dev/shm, where a flush costs nothing, shows the program's own cost.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr int RETURN_COUNT = 1000;

struct ReturnFolder {
  fs::path folder;
  std::vector<std::string> names;

  ReturnFolder() {
    folder = fs::temp_directory_path() / ("nytax89-batch-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    const fs::path sample = fs::path(NYTAX_BUILD_DATA_DIR) / "samples" / "SAMPLE.NY9";
    for (int i = 0; i < RETURN_COUNT; ++i) {
      char name[16];
      std::snprintf(name, sizeof name, "R%04d.NY9", i);
      fs::copy_file(sample, folder / name, fs::copy_options::overwrite_existing);
      names.push_back(name);
    }
  }
  ~ReturnFolder() {
    std::error_code ignored;
    fs::remove_all(folder, ignored);
  }
};

ReturnFolder& returns() {
  static ReturnFolder folder;
  return folder;
}

void run(const std::string& arguments) {
  const std::string command = "cd '" + returns().folder.string() + "' && NYTAX89_DATA='" +
                              NYTAX_BUILD_DATA_DIR + "' '" + NYTAX_BINARY + "' " + arguments +
                              " > /dev/null";
  if (std::system(command.c_str()) != 0) std::abort();
}

void oneRun(benchmark::State& state, const std::string& command) {
  std::string files;
  for (const std::string& name : returns().names) files += " " + name;
  for (auto _ : state) run(command + files);
  state.counters["returnsPerSecond"] =
      benchmark::Counter(RETURN_COUNT, benchmark::Counter::kIsIterationInvariantRate);
}

void separateRuns(benchmark::State& state, const std::string& command) {
  for (auto _ : state) {
    // operator+ on a temporary string appends to it in place.
    // NOLINTNEXTLINE(performance-inefficient-string-concatenation)
    for (const std::string& name : returns().names) run(command + " " + name);
  }
  state.counters["returnsPerSecond"] =
      benchmark::Counter(RETURN_COUNT, benchmark::Counter::kIsIterationInvariantRate);
}

void BM_RecalcOneRun(benchmark::State& state) { oneRun(state, "recalc"); }
void BM_RecalcSeparateRuns(benchmark::State& state) { separateRuns(state, "recalc"); }
void BM_ShowJsonOneRun(benchmark::State& state) { oneRun(state, "show --json"); }
void BM_ShowJsonSeparateRuns(benchmark::State& state) { separateRuns(state, "show --json"); }

BENCHMARK(BM_RecalcOneRun)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_RecalcSeparateRuns)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_ShowJsonOneRun)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_ShowJsonSeparateRuns)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
