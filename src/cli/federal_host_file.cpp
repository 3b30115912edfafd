/*
 * Reads and writes a federal return through the session's own file routines, after checking the
 * host file against the session's files, and turns a failed routine into a failure that names the
 * file.
 */
#include "cli/federal_host_file.h"

#include "cli/command_failure.h"
#include "cli/headless_session.h"
#include "cli/host_file.h"
#include "cli/host_return.h"
#include "returns/federal_file_reader.h"
#include "returns/federal_file_writer.h"
#include "session/session.h"

namespace nytax::cli {

FederalReturn loadHostFederal(HeadlessSession& headless, const HostFile& file) {
  Session& session = headless.session();
  requireSameFile(session.files(), file);
  FederalReturn federal;
  if (!readFederalFile(session, file.dosPath, federal)) {
    failWithShownMessage(session, file, "cannot be read", readProblem(file));
  }
  return federal;
}

void saveHostFederal(HeadlessSession& headless, const HostFile& file,
                     const FederalReturn& federal) {
  Session& session = headless.session();
  requireSameFile(session.files(), file);
  // Cleared first, so that a code found after a failed write does not stem from an earlier
  // operation.
  session.files().lastHostError = 0;
  if (writeFederalFile(session, file.dosPath, federal)) return;
  const std::string folder = folderProblem(file, session.files().lastHostError);
  if (!folder.empty()) failOnFile(file.argument, folder);
  failWithShownMessage(session, file, "cannot be written", writeProblem(file));
}

}  // namespace nytax::cli
