/*
 * Holds the first ending signal until acceptance is switched off, in volatile sig_atomic_t
 * variables, the type a signal handler may write.
 */
#include "platform/ending_request.h"

namespace nytax::platform {
namespace {

volatile sig_atomic_t requestedSignal = 0;
volatile sig_atomic_t requestsAccepted = 0;

}  // namespace

void requestEnding(int signal) {
  if (requestedSignal == 0) requestedSignal = signal;
}

int pendingEnding() { return requestedSignal; }

void acceptEndingRequests(bool accept) {
  requestsAccepted = accept ? 1 : 0;
  // Clearing lets a later signal register again.
  if (!accept) requestedSignal = 0;
}

bool endingRequestsAccepted() { return requestsAccepted != 0; }

}  // namespace nytax::platform
