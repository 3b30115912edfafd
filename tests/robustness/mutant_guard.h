#pragma once
// A mutant that crashes the test program, trips a sanitizer or hangs would take its
// failure message with it. While a mutant is being tried its description is kept where a
// signal handler, the sanitizers' death callback and a watchdog alarm can still print it,
// and the per-mutant failures that the test can report itself are gathered here too.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <map>
#include <string>

// NOLINTNEXTLINE(bugprone-reserved-identifier): the sanitizer runtime's own interface
extern "C" void __sanitizer_set_death_callback(void (*callback)(void)) __attribute__((weak));

// The undefined-behaviour sanitizer ends the program without a signal and without the death
// callback of the address sanitizer's runtime; asked to abort instead, it raises SIGABRT,
// which the handler below turns into the mutant's description. The stack trace says where.
// NOLINTNEXTLINE(bugprone-reserved-identifier): the name the sanitizer runtime looks for
extern "C" inline __attribute__((used)) const char* __ubsan_default_options() {
  return "print_stacktrace=1:abort_on_error=1";
}

namespace nytax::testing {

namespace mutant_guard_detail {

inline char inFlight[2048];
inline size_t inFlightLength = 0;
// Seconds one mutant may take before it counts as a hang.
constexpr unsigned WATCHDOG_SECONDS = 30;

inline void printInFlight(const char* what) {
  if (inFlightLength == 0) return;
  const char prefix[] = "\n*** robustness: ";
  ssize_t ignored = ::write(2, prefix, sizeof prefix - 1);
  ignored = ::write(2, what, std::strlen(what));
  ignored = ::write(2, inFlight, inFlightLength);
  ignored = ::write(2, "\n", 1);
  (void)ignored;
}

inline void onSanitizerDeath() { printInFlight("the sanitizer stopped the program in "); }

inline void onFatalSignal(int signal) {
  printInFlight(signal == SIGALRM ? "hang (no result in 30 s) in " : "fatal signal in ");
  ::signal(signal, SIG_DFL);
  if (signal == SIGALRM) ::abort();
  ::raise(signal);
}

inline void install() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  for (int s : {SIGALRM, SIGABRT}) ::signal(s, onFatalSignal);
  if (__sanitizer_set_death_callback != nullptr) {
    // The address sanitizer handles the fatal signals itself and calls back before it ends.
    __sanitizer_set_death_callback(onSanitizerDeath);
  } else {
    for (int s : {SIGSEGV, SIGBUS, SIGFPE, SIGILL}) ::signal(s, onFatalSignal);
  }
}

}  // namespace mutant_guard_detail

// Marks the mutant being tried for as long as it lives.
class MutantInFlight {
 public:
  explicit MutantInFlight(const std::string& description) {
    namespace d = mutant_guard_detail;
    d::install();
    d::inFlightLength = std::min(description.size(), sizeof d::inFlight);
    std::memcpy(d::inFlight, description.data(), d::inFlightLength);
    ::alarm(d::WATCHDOG_SECONDS);
  }
  ~MutantInFlight() {
    ::alarm(0);
    mutant_guard_detail::inFlightLength = 0;
  }
  MutantInFlight(const MutantInFlight&) = delete;
  MutantInFlight& operator=(const MutantInFlight&) = delete;
};

// Runs `work` in a child process, so that a step which may break the program (a dialog
// on a damaged main screen writing past the storage it was given) cannot take the test
// program with it. Empty when the child ended normally; otherwise how it ended and the
// start of what it wrote to stderr (the sanitizer's report). `work` must not use the
// GoogleTest assertions, whose failures would stay in the child.
inline std::string runIsolated(const std::function<void()>& work) {
  int pipeEnds[2];
  if (::pipe(pipeEnds) != 0) return "no pipe for the child process";
  std::fflush(nullptr);
  const pid_t child = ::fork();
  if (child < 0) return "no child process";
  if (child == 0) {
    ::close(pipeEnds[0]);
    ::dup2(pipeEnds[1], 2);
    work();
    ::_exit(0);
  }
  ::close(pipeEnds[1]);
  std::string report;
  char buffer[4096];
  for (ssize_t got; (got = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;) {
    if (report.size() < 6000) report.append(buffer, static_cast<size_t>(got));
  }
  ::close(pipeEnds[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return {};
  const std::string how = WIFSIGNALED(status)
                              ? "killed by signal " + std::to_string(WTERMSIG(status))
                              : "exit code " + std::to_string(WEXITSTATUS(status));
  return "the program broke (" + how + "):\n" + report.substr(0, 3000);
}

// The failed mutants of one test, grouped by what went wrong (the first line of the
// problems with its numbers left out): the first few of each group in full, then how many
// there were.
class MutantFailures {
 public:
  static constexpr int SHOWN_PER_KIND = 2;

  void add(const std::string& description, const std::string& problems) {
    ++count_;
    if (++kinds_[kindOf(problems)] <= SHOWN_PER_KIND)
      ADD_FAILURE() << description << "\n" << problems;
  }
  int count() const { return count_; }
  ~MutantFailures() {
    if (count_ == 0) return;
    std::string summary;
    for (const auto& [kind, count] : kinds_)
      summary += "  " + std::to_string(count) + " x " + kind + "\n";
    ADD_FAILURE() << count_ << " mutants failed:\n" << summary;
  }

 private:
  static std::string kindOf(const std::string& problems) {
    std::string kind;
    for (const char c : problems.substr(0, problems.find('\n'))) {
      if (c >= '0' && c <= '9') {
        if (kind.empty() || kind.back() != '#') kind += '#';
      } else {
        kind += c;
      }
    }
    return kind;
  }

  int count_ = 0;
  std::map<std::string, int> kinds_;
};

}  // namespace nytax::testing
