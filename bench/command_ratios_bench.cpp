// Whole runs of the built program measured against each other, the two commands of a pair
// in turn, so that a busy machine whose speed drifts slows both alike: the counter `ratio`,
// the median of the pairs' ratios, is the figure to read.
//
//   ShowAgainstVersion          `show SAMPLE.NY9` against `--version`: what a one-shot command
//                               costs beyond starting the program (processor time)
//   RecalcOnDiskAgainstTmpfs/N  `recalc` of N returns in a folder under TMPDIR against the same
//                               in /dev/shm: what flushing the saves to the disk costs (elapsed
//                               time; TMPDIR must be on a disk)
//   ShowLargeAgainstSample      `show` of a return of 100 copies against `show` of the sample
//                               (processor time)
//
// `command_ratios_bench --write-returns FOLDER` only writes the returns the pairs work on
// (SAMPLE.NY9 and LARGE.NY9) into FOLDER, for timing the commands by other means.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <linux/magic.h>
#include <sys/resource.h>
#include <sys/statfs.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "full_return.h"
#include "large_return.h"

namespace {

namespace fs = std::filesystem;

const fs::path DATA(NYTAX_BUILD_DATA_DIR);
constexpr const char* SHARED_MEMORY = "/dev/shm";

struct RunCost {
  double processor = 0;  // user and system seconds
  double elapsed = 0;
};

double seconds(const timeval& time) { return time.tv_sec + time.tv_usec / 1e6; }

// Runs the program with `arguments` in `folder`, its output thrown away.
RunCost runProgram(const fs::path& folder, const std::vector<std::string>& arguments) {
  std::vector<char*> argv{const_cast<char*>(NYTAX_BINARY)};
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  const auto start = std::chrono::steady_clock::now();
  const pid_t child = ::fork();
  if (child == 0) {
    const int nothing = ::open("/dev/null", O_WRONLY);
    if (::chdir(folder.c_str()) != 0 || nothing < 0 || ::dup2(nothing, STDOUT_FILENO) < 0) {
      ::_exit(127);
    }
    ::execv(NYTAX_BINARY, argv.data());
    ::_exit(127);
  }
  int status = 0;
  rusage usage{};
  if (child < 0 || ::wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) ||
      WEXITSTATUS(status) != 0) {
    nytax::bench::fail("a run of the program failed");
  }
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
  return {seconds(usage.ru_utime) + seconds(usage.ru_stime), elapsed.count()};
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const size_t middle = values.size() / 2;
  return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

struct Command {
  fs::path folder;
  std::vector<std::string> arguments;
};

enum class Measure { Processor, Elapsed };

// A and B in turn, once each an iteration, after a pair not counted: the first runs find
// the files just written and the program not yet in the host's cache.
void runPairs(benchmark::State& state, const Command& a, const Command& b, Measure measure) {
  runProgram(a.folder, a.arguments);
  runProgram(b.folder, b.arguments);
  std::vector<double> ratios;
  for (auto _ : state) {
    const RunCost first = runProgram(a.folder, a.arguments);
    const RunCost second = runProgram(b.folder, b.arguments);
    ratios.push_back(measure == Measure::Processor ? first.processor / second.processor
                                                   : first.elapsed / second.elapsed);
  }
  state.counters["ratio"] = median(ratios);
}

// A folder of its own, removed with everything in it when it goes.
struct Folder {
  fs::path path;
  Folder(const fs::path& parent, const std::string& role)
      : path(parent / ("nytax89-" + role + "-" + std::to_string(::getpid()))) {
    fs::create_directories(path);
  }
  ~Folder() {
    std::error_code ignored;
    fs::remove_all(path, ignored);
  }
};

void writeReturns(const fs::path& folder) {
  fs::copy_file(DATA / "samples" / "SAMPLE.NY9", folder / "SAMPLE.NY9",
                fs::copy_options::overwrite_existing);
  nytax::bench::writeLargeReturn(DATA, folder / "LARGE.NY9");
}

const fs::path& returnsFolder() {
  static Folder folder(fs::temp_directory_path(), "returns");
  static bool written = (writeReturns(folder.path), true);
  (void)written;
  return folder.path;
}

// `count` copies of the sample in `folder`, and their names.
std::vector<std::string> sampleCopies(const fs::path& folder, int count) {
  fs::create_directories(folder);
  std::vector<std::string> names;
  for (int i = 0; i < count; ++i) {
    char name[16];
    std::snprintf(name, sizeof name, "R%04d.NY9", i);
    fs::copy_file(DATA / "samples" / "SAMPLE.NY9", folder / name,
                  fs::copy_options::overwrite_existing);
    names.push_back(name);
  }
  return names;
}

bool isTmpfs(const fs::path& folder) {
  struct statfs info {};
  return ::statfs(folder.c_str(), &info) == 0 && info.f_type == TMPFS_MAGIC;
}

void BM_ShowAgainstVersion(benchmark::State& state) {
  const fs::path& folder = returnsFolder();
  runPairs(state, {folder, {"show", "SAMPLE.NY9"}}, {folder, {"--version"}}, Measure::Processor);
}

void BM_RecalcOnDiskAgainstTmpfs(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  Folder disk(fs::temp_directory_path(), "disk");
  if (isTmpfs(disk.path) || !fs::is_directory(SHARED_MEMORY) || !isTmpfs(SHARED_MEMORY)) {
    state.SkipWithError("needs TMPDIR on a disk and a tmpfs at /dev/shm");
    return;
  }
  Folder memory(SHARED_MEMORY, "memory");
  std::vector<std::string> arguments{"recalc"};
  const std::vector<std::string> names = sampleCopies(disk.path, count);
  sampleCopies(memory.path, count);
  arguments.insert(arguments.end(), names.begin(), names.end());
  runPairs(state, {disk.path, arguments}, {memory.path, arguments}, Measure::Elapsed);
}

void BM_ShowLargeAgainstSample(benchmark::State& state) {
  const fs::path& folder = returnsFolder();
  runPairs(state, {folder, {"show", "LARGE.NY9"}}, {folder, {"show", "SAMPLE.NY9"}},
           Measure::Processor);
}

BENCHMARK(BM_ShowAgainstVersion)->Unit(benchmark::kMillisecond)->Iterations(200);
BENCHMARK(BM_RecalcOnDiskAgainstTmpfs)
    ->Unit(benchmark::kMillisecond)
    ->Arg(200)
    ->Arg(1000)
    ->Iterations(10)
    ->UseRealTime();
BENCHMARK(BM_ShowLargeAgainstSample)->Unit(benchmark::kMillisecond)->Iterations(200);

}  // namespace

int main(int argc, char** argv) {
  // The runs read the forms the build compiled.
  ::setenv("NYTAX89_DATA", NYTAX_BUILD_DATA_DIR, 1);
  if (argc == 3 && std::strcmp(argv[1], "--write-returns") == 0) {
    writeReturns(argv[2]);
    return 0;
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
