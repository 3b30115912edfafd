#include "cli/federal_host_file.h"

#include "cli/command_failure.h"
#include "cli/headless_session.h"
#include "cli/host_file.h"
#include "cli/host_return.h"
#include "returns/federal_file_reader.h"
#include "returns/federal_file_writer.h"
#include "session/session.h"

namespace nytax::cli {

FederalReturn loadHostFederal(HeadlessSession& session, const HostFile& file) {
  Session& program = session.program();
  requireSameFile(program.files(), file);
  FederalReturn federal;
  if (!readFederalFile(program, file.dosPath, federal)) {
    failWithShownMessage(program, file, "cannot be read", readProblem(file));
  }
  return federal;
}

void saveHostFederal(HeadlessSession& session, const HostFile& file, const FederalReturn& federal) {
  Session& program = session.program();
  requireSameFile(program.files(), file);
  program.files().lastHostError = 0;
  if (writeFederalFile(program, file.dosPath, federal)) return;
  const std::string folder = folderProblem(file, program.files().lastHostError);
  if (!folder.empty()) failOnFile(file.argument, folder);
  failWithShownMessage(program, file, "cannot be written", writeProblem(file));
}

}  // namespace nytax::cli
