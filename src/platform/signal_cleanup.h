#pragma once
// The files a command run must not leave behind however it ends: the temporary file of an
// output being written, the work file, a private folder. Each is registered while it
// exists. SIGINT, SIGTERM and SIGHUP then remove them and end the run with 128 + the
// signal number; a crash (SIGSEGV, SIGBUS, SIGABRT, SIGFPE, SIGQUIT) removes them and then
// takes its course, and so does exit(). The handlers only unlink and rmdir paths copied
// beforehand, which is all a signal handler may safely do.
//
//   installSignalCleanup();                        // once, at the start of the run
//   SignalCleanup cleanup(temporaryPath);          // while the file exists
//
// A file whose name is known only once it is made (a fresh temporary name) is made and
// registered while EndingSignalsHeld holds the ending signals back, so that none can land
// between the two.
#include <signal.h>

#include <filesystem>

namespace nytax::platform {

// Registered paths: at most this many at once (an output's temporary file, the work file
// and its folder, with room to spare).
constexpr int SIGNAL_CLEANUP_SLOTS = 8;

void installSignalCleanup();

// Removes `path` should a signal end the run while the object lives; a folder is removed
// after the files (it must be empty by then). Paths beyond the slots, or longer than a
// path may be, are not registered.
class SignalCleanup {
 public:
  enum class Kind { FILE, FOLDER };
  explicit SignalCleanup(const std::filesystem::path& path, Kind kind = Kind::FILE);
  ~SignalCleanup();
  SignalCleanup(const SignalCleanup&) = delete;
  SignalCleanup& operator=(const SignalCleanup&) = delete;

  // Forgets the path: the run has removed it, or put it in place, itself.
  void release();

 private:
  int slot_ = -1;
};

// Holds SIGINT, SIGTERM and SIGHUP back while it lives; one that came meanwhile is taken
// when it goes.
class EndingSignalsHeld {
 public:
  EndingSignalsHeld();
  ~EndingSignalsHeld();
  EndingSignalsHeld(const EndingSignalsHeld&) = delete;
  EndingSignalsHeld& operator=(const EndingSignalsHeld&) = delete;

 private:
  sigset_t previous_{};
};

}  // namespace nytax::platform
