// `federal import`: a federal return file built from the JSON document `federal show
// --json` writes, saved as a new file in one step.
#include <cstdio>

#include "cli/command_failure.h"
#include "cli/federal_commands.h"
#include "cli/federal_document.h"
#include "cli/federal_host_file.h"
#include "cli/headless_session.h"
#include "cli/host_file.h"
#include "cli/json_input.h"
#include "cli/new_return.h"
#include "session/session.h"

namespace nytax::cli {
namespace {

// The clock's date and time, as a save stamps its header.
SavedNow savedNow(Session& session) {
  const platform::DateTime now = session.platform.console.now();
  char date[16];
  char time[16];
  std::snprintf(date, sizeof date, "%02d/%02d/%02d", now.month % 100, now.day % 100,
                now.year % 100);
  std::snprintf(time, sizeof time, "%02d:%02d", now.hour % 100, now.minute % 100);
  return {date, time};
}

}  // namespace

int runFederalImport(const FederalImportRequest& request, const platform::Environment& environment,
                     std::istream& in) {
  HeadlessSession headless(environment);
  const HostFile output = mapHostFile(headless.drives(), request.output);
  requireExtension(output, ".R89", "output");
  if (!request.force) refuseExisting(output);
  const Json document = readJsonDocument(request.data, in);
  const FederalReturn federal =
      federalFromDocument(document, jsonSourceName(request.data), savedNow(headless.session()));
  saveHostFederal(headless, output, federal);
  return EXIT_SUCCESS_STATUS;
}

}  // namespace nytax::cli
