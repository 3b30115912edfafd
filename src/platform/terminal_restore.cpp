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
};

SavedTerminal saved;
volatile sig_atomic_t screenActive = 0;

constexpr std::array<int, 3> kEndingSignals = {SIGINT, SIGTERM, SIGHUP};
constexpr std::array<int, 4> kCrashSignals = {SIGSEGV, SIGBUS, SIGABRT, SIGFPE};
std::array<struct sigaction, 4> previousCrashActions{};

void appendCapability(const char* name) {
  char* value = tigetstr(const_cast<char*>(name));
  if (value == nullptr || value == reinterpret_cast<char*>(-1)) return;
  size_t length = std::strlen(value);
  if (saved.leaveLength + length > saved.leaveSequence.size()) return;
  std::memcpy(saved.leaveSequence.data() + saved.leaveLength, value, length);
  saved.leaveLength += length;
}

void restoreFromSignal() {
  if (!screenActive) return;
  screenActive = 0;
  if (saved.leaveLength > 0) {
    ssize_t ignored = write(STDOUT_FILENO, saved.leaveSequence.data(), saved.leaveLength);
    (void)ignored;
  }
  if (saved.haveModes) tcsetattr(saved.modesDescriptor, TCSANOW, &saved.modes);
}

extern "C" void onEndingSignal(int signal) {
  restoreFromSignal();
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

void restoreTerminal() {
  if (!screenActive) return;
  screenActive = 0;
  if (!isendwin()) endwin();
  if (saved.haveModes) tcsetattr(saved.modesDescriptor, TCSANOW, &saved.modes);
}

}  // namespace nytax::platform
