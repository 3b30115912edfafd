#include "platform/terminal_restore.h"

#define NCURSES_WIDECHAR 1
#include <curses.h>
#include <signal.h>
#include <term.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "platform/ending_request.h"

namespace nytax::platform {

namespace {

// Everything a signal handler needs is prepared beforehand, because a handler may only
// make async-signal-safe calls: write() and tcsetattr(), not curses.
struct SavedTerminal {
  termios modes{};
  bool haveModes = false;
  // The terminal whose modes curses sets: stdin, or stdout when stdin is no terminal.
  int modesDescriptor = STDIN_FILENO;
  std::array<char, 256> leaveSequence{};  // leave the alternate screen, plain text, cursor
  size_t leaveLength = 0;
  std::array<char, 64> extraSequence{};  // what the program also turned on (the mouse)
  size_t extraLength = 0;
};

SavedTerminal saved;
volatile sig_atomic_t screenActive = 0;

// The file to remove, as the handler's unlink() takes it; only read while `removalKnown`.
std::array<char, 4096> removalPath{};
volatile sig_atomic_t removalKnown = 0;

constexpr std::array<int, 3> kEndingSignals = {SIGINT, SIGTERM, SIGHUP};
constexpr std::array<int, 5> kCrashSignals = {SIGSEGV, SIGBUS, SIGABRT, SIGFPE, SIGQUIT};
std::array<struct sigaction, 5> previousCrashActions{};

void appendCapability(const char* name) {
  char* value = tigetstr(const_cast<char*>(name));
  // tigetstr answers (char*)-1 for a name that is no string capability.
  // NOLINTNEXTLINE(performance-no-int-to-ptr)
  if (value == nullptr || value == reinterpret_cast<char*>(-1)) return;
  size_t length = std::strlen(value);
  if (saved.leaveLength + length > saved.leaveSequence.size()) return;
  std::memcpy(saved.leaveSequence.data() + saved.leaveLength, value, length);
  saved.leaveLength += length;
}

void writeBytes(const char* bytes, size_t length) {
  if (length == 0) return;
  ssize_t ignored = write(STDOUT_FILENO, bytes, length);
  (void)ignored;
}

void writeExtraSequence() { writeBytes(saved.extraSequence.data(), saved.extraLength); }

void restoreFromSignal() {
  if (!screenActive) return;
  screenActive = 0;
  writeBytes(saved.leaveSequence.data(), saved.leaveLength);
  writeExtraSequence();
  if (saved.haveModes) tcsetattr(saved.modesDescriptor, TCSANOW, &saved.modes);
}

void removeFromSignal() {
  if (removalKnown) unlink(removalPath.data());
}

// SIGINT ends at once: in the program's raw mode it comes only from outside, as a kill.
extern "C" void onEndingSignal(int signal) {
  const bool deferred =
      signal != SIGINT && screenActive && endingRequestsAccepted() && pendingEnding() == 0;
  if (deferred) {
    requestEnding(signal);
    return;
  }
  restoreFromSignal();
  removeFromSignal();
  _exit(128 + signal);
}

int crashIndex(int signal) {
  for (size_t i = 0; i < kCrashSignals.size(); ++i) {
    if (kCrashSignals[i] == signal) return static_cast<int>(i);
  }
  return 0;
}

// After restoring, the signal gets the handling it had before ours (the default, or a
// sanitizer's report). A fault raised by the processor recurs when the handler returns;
// a signal that was sent is raised again.
extern "C" void onCrashSignal(int signal, siginfo_t* info, void*) {
  restoreFromSignal();
  removeFromSignal();
  sigaction(signal, &previousCrashActions[crashIndex(signal)], nullptr);
  if (info == nullptr || info->si_code <= 0) raise(signal);
}

void installHandlers() {
  struct sigaction action {};
  sigemptyset(&action.sa_mask);
  action.sa_handler = onEndingSignal;
  for (int signal : kEndingSignals) sigaction(signal, &action, nullptr);

  struct sigaction crash {};
  sigemptyset(&crash.sa_mask);
  crash.sa_flags = SA_SIGINFO;
  crash.sa_sigaction = onCrashSignal;
  for (size_t i = 0; i < kCrashSignals.size(); ++i) {
    sigaction(kCrashSignals[i], &crash, &previousCrashActions[i]);
  }
}

void restoreAtExit() { restoreTerminal(); }

}  // namespace

void rememberTerminalModes() {
  saved.modesDescriptor = isatty(STDIN_FILENO) ? STDIN_FILENO : STDOUT_FILENO;
  saved.haveModes = tcgetattr(saved.modesDescriptor, &saved.modes) == 0;
}

void installTerminalRestore() {
  saved.leaveLength = 0;
  appendCapability("rmcup");
  appendCapability("sgr0");
  appendCapability("cnorm");
  appendCapability("rmkx");
  static bool handlersInstalled = false;
  if (!handlersInstalled) {
    installHandlers();
    std::atexit(restoreAtExit);
    handlersInstalled = true;
  }
  // What a handler reads is all written before it can see the screen as active.
  std::atomic_signal_fence(std::memory_order_seq_cst);
  screenActive = 1;
}

void removeOnAbruptEnd(const std::filesystem::path& file) {
  removalKnown = 0;
  std::atomic_signal_fence(std::memory_order_seq_cst);
  const std::string text = file.string();
  if (text.empty() || text.size() >= removalPath.size()) return;
  std::memcpy(removalPath.data(), text.c_str(), text.size() + 1);
  std::atomic_signal_fence(std::memory_order_seq_cst);
  removalKnown = 1;
}

void restoreTerminal() {
  if (!screenActive) return;
  screenActive = 0;
  if (!isendwin()) endwin();
  writeExtraSequence();
  if (saved.haveModes) tcsetattr(saved.modesDescriptor, TCSANOW, &saved.modes);
}

void sendWhenLeaving(const char* bytes) {
  const size_t length = std::strlen(bytes);
  const std::string_view known(saved.extraSequence.data(), saved.extraLength);
  if (known.find(bytes) != std::string_view::npos) return;  // a second console of the run
  if (saved.extraLength + length > saved.extraSequence.size()) return;
  // A handler does not read the sequence while it grows.
  const sig_atomic_t active = screenActive;
  screenActive = 0;
  std::atomic_signal_fence(std::memory_order_seq_cst);
  std::memcpy(saved.extraSequence.data() + saved.extraLength, bytes, length);
  saved.extraLength += length;
  std::atomic_signal_fence(std::memory_order_seq_cst);
  screenActive = active;
}

void suspendToShell() {
  if (!screenActive) return;
  endwin();
  writeExtraSequence();
  // The stop is the default action; curses's own handler, where it installed one, would
  // leave the screen a second time and stop this process alone. Whoever started the program
  // with the stop ignored has no shell to continue it: the program does not stop then.
  struct sigaction stop {};
  struct sigaction previous {};
  stop.sa_handler = SIG_DFL;
  sigemptyset(&stop.sa_mask);
  sigaction(SIGTSTP, &stop, &previous);
  // The whole process group stops, as on the terminal's own Ctrl-Z: a script that started
  // the program stops with it, so that its shell takes the terminal back.
  if (previous.sa_handler != SIG_IGN) kill(0, SIGTSTP);
  sigaction(SIGTSTP, &previous, nullptr);
}

}  // namespace nytax::platform
