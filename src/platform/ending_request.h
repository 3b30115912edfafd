#pragma once
// A request to end the program that arrives while it is busy or waiting: SIGHUP or
// SIGTERM, or the end of the terminal's input. The signal handler only notes it; the key
// wait sees the note and the program ends through its own path, which keeps the user's
// work, because nothing but noting is safe inside a handler.
#include <csignal>
#include <stdexcept>

namespace nytax::platform {

// Notes that the program is to end as `signal` would end it (SIGHUP for the end of input).
// Safe in a signal handler. The first request stands.
void requestEnding(int signal);

// The signal of the request, 0 while there is none.
int pendingEnding();

// Whether the program ends through its own path on a request (set by the program once it
// runs its key wait); without it the handlers end the program at once.
void acceptEndingRequests(bool accept);
bool endingRequestsAccepted();

// Thrown by the key wait when a request is pending; the program's entry catches it.
class ProgramEnding : public std::runtime_error {
 public:
  explicit ProgramEnding(int signal)
      : std::runtime_error("the program was asked to end"), signal_(signal) {}
  int signal() const { return signal_; }
  // The exit status of a program ended by the signal.
  int exitStatus() const { return 128 + signal_; }

 private:
  int signal_;
};

}  // namespace nytax::platform
