/*
 * Checks the output's name and sets up the session for a command that creates a return.
 * startReturn opens the work file and clears the session's return before the new form is started.
 */
#include "cli/new_return.h"

#include <filesystem>

#include "cli/command_failure.h"
#include "cli/headless_session.h"
#include "cli/host_file.h"
#include "forms/form_copies.h"
#include "forms/message_numbers.h"
#include "forms/message_texts.h"
#include "session/new_return.h"
#include "session/session.h"
#include "session/work_file_check.h"

namespace nytax::cli {

void requireExtension(const HostFile& file, const char* extension, const char* role) {
  // The comparison is exact, and the extension includes its dot.
  if (file.extension != extension) {
    failOnUsage(file.argument + ": the " + role + " must be a file NAME" + extension);
  }
}

void refuseExisting(const HostFile& output) {
  std::error_code error;
  // With the error code, a path that cannot be examined counts as not existing instead of
  // throwing.
  if (std::filesystem::exists(output.host, error)) {
    failOnFile(output.argument, "exists already (--force replaces it)");
  }
}

void startReturn(HeadlessSession& headless, int formType) {
  Session& session = headless.session();
  headless.openWorkFile();
  clearReturn(session);
  if (startNewReturn(session, formType)) return;
  // The + 1 skips the first character of the message text.
  failOnFile(session.formTypes[formType].fileName ? session.formTypes[formType].fileName : "",
             shownMessage(session, messageText(MESSAGE_SCREEN_NOT_AVAILABLE) + 1));
}

}  // namespace nytax::cli
