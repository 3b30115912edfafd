#include "platform/signal_cleanup.h"

#include <limits.h>
#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <string>

namespace nytax::platform {
namespace {

// The slots' marks lie together, apart from their paths: every run that ends looks at each
// mark, and a path takes a page of its own. A mark is set only once its path is whole and
// cleared before the path is changed: the handler reads a slot while its mark is set.
std::array<volatile sig_atomic_t, SIGNAL_CLEANUP_SLOTS> active{};
std::array<bool, SIGNAL_CLEANUP_SLOTS> isFolder{};
std::array<std::array<char, PATH_MAX>, SIGNAL_CLEANUP_SLOTS> paths{};

constexpr std::array<int, 3> ENDING_SIGNALS = {SIGINT, SIGTERM, SIGHUP};
constexpr std::array<int, 5> CRASH_SIGNALS = {SIGSEGV, SIGBUS, SIGABRT, SIGFPE, SIGQUIT};
std::array<struct sigaction, CRASH_SIGNALS.size()> previousCrashActions{};

void removeRegistered() {
  for (int i = 0; i < SIGNAL_CLEANUP_SLOTS; ++i) {
    if (active[i] && !isFolder[i]) ::unlink(paths[i].data());
  }
  for (int i = 0; i < SIGNAL_CLEANUP_SLOTS; ++i) {
    if (active[i] && isFolder[i]) ::rmdir(paths[i].data());
  }
}

extern "C" void endRunOnSignal(int signal) {
  removeRegistered();
  _exit(128 + signal);
}

int crashIndex(int signal) {
  for (size_t i = 0; i < CRASH_SIGNALS.size(); ++i) {
    if (CRASH_SIGNALS[i] == signal) return static_cast<int>(i);
  }
  return 0;
}

// The signal then gets the handling it had before (the default, or a sanitizer's report):
// a fault of the processor recurs when the handler returns, a signal sent is raised again.
extern "C" void cleanUpOnCrash(int signal, siginfo_t* info, void*) {
  removeRegistered();
  sigaction(signal, &previousCrashActions[crashIndex(signal)], nullptr);
  if (info == nullptr || info->si_code <= 0) raise(signal);
}

}  // namespace

void installSignalCleanup() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  struct sigaction ending {};
  sigemptyset(&ending.sa_mask);
  ending.sa_handler = endRunOnSignal;
  for (int signal : ENDING_SIGNALS) sigaction(signal, &ending, nullptr);
  struct sigaction crash {};
  sigemptyset(&crash.sa_mask);
  crash.sa_flags = SA_SIGINFO;
  crash.sa_sigaction = cleanUpOnCrash;
  for (size_t i = 0; i < CRASH_SIGNALS.size(); ++i) {
    sigaction(CRASH_SIGNALS[i], &crash, &previousCrashActions[i]);
  }
  // A run that calls exit() on the way leaves nothing either.
  std::atexit(removeRegistered);
}

SignalCleanup::SignalCleanup(const std::filesystem::path& path, Kind kind) {
  const std::string text = path.string();
  if (text.empty() || text.size() >= PATH_MAX) return;
  for (int i = 0; i < SIGNAL_CLEANUP_SLOTS; ++i) {
    if (active[i]) continue;
    std::memcpy(paths[i].data(), text.c_str(), text.size() + 1);
    isFolder[i] = kind == Kind::FOLDER;
    std::atomic_signal_fence(std::memory_order_seq_cst);
    active[i] = 1;
    slot_ = i;
    return;
  }
}

SignalCleanup::~SignalCleanup() { release(); }

void SignalCleanup::release() {
  if (slot_ < 0) return;
  active[slot_] = 0;
  std::atomic_signal_fence(std::memory_order_seq_cst);
  slot_ = -1;
}

EndingSignalsHeld::EndingSignalsHeld() {
  sigset_t ending;
  sigemptyset(&ending);
  for (int signal : ENDING_SIGNALS) sigaddset(&ending, signal);
  pthread_sigmask(SIG_BLOCK, &ending, &previous_);
}

EndingSignalsHeld::~EndingSignalsHeld() { pthread_sigmask(SIG_SETMASK, &previous_, nullptr); }

}  // namespace nytax::platform
