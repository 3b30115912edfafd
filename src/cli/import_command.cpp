// `import`: a return file built from the JSON document `show --json` writes, saved as a new
// return file as `prime` saves one.
#include "cli/command_failure.h"
#include "cli/commands.h"
#include "cli/headless_session.h"
#include "cli/host_file.h"
#include "cli/host_return.h"
#include "cli/imported_return.h"
#include "cli/json_input.h"
#include "cli/new_return.h"

namespace nytax::cli {

int runImport(const ImportRequest& request, const platform::Environment& environment,
              std::istream& in) {
  HeadlessSession headless(environment);
  const HostFile output = mapHostFile(headless.drives(), request.output);
  requireExtension(output, ".NY9", "output");
  if (!request.force) refuseExisting(output);
  const Json document = readJsonDocument(request.data, in);
  buildImportedReturn(headless, document, jsonSourceName(request.data));
  saveHostReturn(headless, output, false);
  return EXIT_SUCCESS_STATUS;
}

}  // namespace nytax::cli
