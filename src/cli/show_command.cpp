// `show`: the return of a file, recalculated unless asked not to, as a table or as JSON.
#include "calc/recalculation.h"
#include "cli/command_failure.h"
#include "cli/commands.h"
#include "cli/headless_session.h"
#include "cli/host_file.h"
#include "cli/host_return.h"
#include "cli/json_report.h"
#include "cli/return_report.h"
#include "cli/text_report.h"

namespace nytax::cli {

int runShow(const ShowRequest& request, const platform::Environment& environment,
            std::ostream& out) {
  HeadlessSession session(environment);
  const HostFile file = mapHostFile(session.drives(), request.file);
  loadHostReturn(session, file);
  Program& program = session.program();
  if (request.recalculate) recalculateAll(program);
  ReturnReport report = reportReturn(program, file.argument);
  report.saved = readSaveStamp(program, file.dosPath);
  out << (request.json ? jsonReport(report) : textReport(report));
  return EXIT_SUCCESS_STATUS;
}

}  // namespace nytax::cli
