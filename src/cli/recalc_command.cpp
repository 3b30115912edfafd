// `recalc`: loads a return file, recalculates it fully and saves it back in place.
#include "calc/recalculation.h"
#include "cli/command_failure.h"
#include "cli/commands.h"
#include "cli/headless_session.h"
#include "cli/host_file.h"
#include "cli/host_return.h"

namespace nytax::cli {

int runRecalc(const RecalcRequest& request, const platform::Environment& environment) {
  HeadlessSession session(environment);
  const HostFile file = mapHostFile(session.drives(), request.file);
  if (file.extension != ".NY9") {
    failOnUsage(request.file + ": recalc saves a return file, whose name ends in .NY9");
  }
  loadHostReturn(session, file);
  recalculateAll(session.program());
  saveHostReturn(session, file, request.keepBackup);
  return EXIT_SUCCESS_STATUS;
}

}  // namespace nytax::cli
