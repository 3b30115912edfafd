#pragma once
// The state of a run that works on returns without a screen: a command of the command line,
// the sample writer. It is the open return with its print run, as the screen's Program is,
// and it keeps the messages the work shows where the caller can read them back.
#include <string>

#include "forms/message_capture.h"
#include "print/print_store.h"

namespace nytax {

struct Session : PrintStore {
  explicit Session(platform::Platform& platform) : PrintStore(platform) { notices = &messages; }

  MessageCapture messages;
};

// The text of the message the run showed last; `fallback` when it shows none.
inline std::string shownMessage(const Session& session, const std::string& fallback) {
  return session.messages.shownMessage(fallback);
}

}  // namespace nytax
