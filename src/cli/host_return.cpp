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
void nameReturn(Session& program, const HostFile& file) {
  program.returnName.fill(' ');
  program.returnName.back() = '\0';
  std::copy_n(file.baseName.begin(), std::min(file.baseName.size(), program.returnName.size() - 1),
              program.returnName.begin());
}

namespace {

std::string withProblem(const std::string& message, const std::string& problem) {
  return problem.empty() ? message : message + " (" + problem + ")";
}

}  // namespace

void failWithShownMessage(const Session& program, const HostFile& file, const std::string& fallback,
                          const std::string& problem) {
  failOnFile(file.argument, withProblem(shownMessage(program, fallback), problem));
}

CommandFailure saveFailure(const HostFile& file, int message) {
  return CommandFailure(
      EXIT_FILE_ERROR,
      file.argument + ": " + withProblem(messageText(message) + 1, writeProblem(file)));
}

void loadHostReturn(HeadlessSession& session, const HostFile& file) {
  Session& program = session.program();
  requireSameFile(program.files(), file);
  session.openWorkFile();
  clearReturn(program);
  nameReturn(program, file);
  LoadFailure failure;
  if (loadReturnFile(program, file.dosPath, failure)) return;
  session.failIfNoWorkFile();
  if (failure.cause.empty()) {
    failWithShownMessage(program, file, "cannot be loaded", readProblem(file));
  }
  // The screen's message, then what is wrong with the file.
  std::string cause = failure.cause;
  if (failure.federalReturn) cause += ": use prime";
  failOnFile(file.argument, shownMessage(program, "cannot be loaded") + ": " + cause);
}

void saveHostReturn(HeadlessSession& session, const HostFile& file, bool keepBackup) {
  Session& program = session.program();
  const ReplaceQuestion answer = [keepBackup](ReturnStore&, const std::string&,
                                              const std::string&) {
    return keepBackup ? REPLACE_KEEP_BACKUP : REPLACE_OVERWRITE;
  };
  requireSameFile(program.files(), file);
  nameReturn(program, file);
  program.files().lastHostError = 0;
  if (saveReturnAs(program, file.folder, file.baseName, answer)) return;
  const std::string folder = folderProblem(file, program.files().lastHostError);
  if (!folder.empty()) failOnFile(file.argument, folder);
  failWithShownMessage(program, file, "cannot be written", writeProblem(file));
}

}  // namespace nytax::cli
