/*
 * Loads and saves the session's return through a HostFile and turns a failure into a file error
 * that joins the program's own message to the host's reason. Both directions first check that the
 * DOS path reaches the file that was named, then name the return after it, then call the loader or
 * the saver. The more specific causes are tried before the general message.
 */
#include "cli/host_return.h"

#include <algorithm>
#include <string>

#include "cli/command_failure.h"
#include "cli/headless_session.h"
#include "cli/host_file.h"
#include "forms/form_copies.h"
#include "forms/message_texts.h"
#include "returns/return_loader.h"
#include "returns/save_return.h"
#include "session/session.h"

namespace nytax::cli {
void nameReturn(Session& session, const HostFile& file) {
  // The name is kept padded with blanks and ended by a terminator in the last place; a longer base
  // name is cut to fit before it.
  session.returnName.fill(' ');
  session.returnName.back() = '\0';
  std::copy_n(file.baseName.begin(), std::min(file.baseName.size(), session.returnName.size() - 1),
              session.returnName.begin());
}

namespace {

std::string withProblem(const std::string& message, const std::string& problem) {
  return problem.empty() ? message : message + " (" + problem + ")";
}

}  // namespace

void failWithShownMessage(const Session& session, const HostFile& file, const std::string& fallback,
                          const std::string& problem) {
  failOnFile(file.argument, withProblem(shownMessage(session, fallback), problem));
}

CommandFailure saveFailure(const HostFile& file, int message) {
  return CommandFailure(
      EXIT_FILE_ERROR,
      file.argument + ": " + withProblem(messageText(message) + 1, writeProblem(file)));
}

void loadHostReturn(HeadlessSession& headless, const HostFile& file) {
  Session& session = headless.session();
  // This check comes before clearReturn, so a refused file leaves the return in memory as it was.
  requireSameFile(session.files(), file);
  headless.openWorkFile();
  clearReturn(session);
  nameReturn(session, file);
  LoadFailure failure;
  if (loadReturnFile(session, file.dosPath, failure)) return;
  // Asked before the file is blamed, because a work file that could not be made also makes the
  // load fail.
  headless.failIfNoWorkFile();
  if (failure.cause.empty()) {
    failWithShownMessage(session, file, "cannot be loaded", readProblem(file));
  }
  // The screen's message, then what is wrong with the file.
  std::string cause = failure.cause;
  if (failure.federalReturn) cause += ": use prime";
  failOnFile(file.argument, shownMessage(session, "cannot be loaded") + ": " + cause);
}

void saveHostReturn(HeadlessSession& headless, const HostFile& file, bool keepBackup) {
  Session& session = headless.session();
  // Answers the saver's question about an existing file in advance, so a command needs nobody at
  // the keyboard.
  const ReplaceQuestion answer = [keepBackup](ReturnStore&, const std::string&,
                                              const std::string&) {
    return keepBackup ? REPLACE_KEEP_BACKUP : REPLACE_OVERWRITE;
  };
  requireSameFile(session.files(), file);
  nameReturn(session, file);
  // Cleared so that an error left by an earlier file operation is not reported as the cause of
  // this save's failure.
  session.files().lastHostError = 0;
  if (saveReturnAs(session, file.folder, file.baseName, answer)) return;
  const std::string folder = folderProblem(file, session.files().lastHostError);
  if (!folder.empty()) failOnFile(file.argument, folder);
  failWithShownMessage(session, file, "cannot be written", writeProblem(file));
}

}  // namespace nytax::cli
