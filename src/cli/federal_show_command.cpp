// `federal show`: federal return files as tables, or as the JSON document `federal import`
// takes (one document a line when there are several files).
#include "cli/command_failure.h"
#include "cli/federal_commands.h"
#include "cli/federal_host_file.h"
#include "cli/federal_report.h"
#include "cli/headless_session.h"
#include "cli/host_file.h"
#include "cli/new_return.h"
#include "cli/return_batch.h"

namespace nytax::cli {

int runFederalShow(const FederalShowRequest& request, const platform::Environment& environment,
                   std::ostream& out) {
  HeadlessSession headless(environment);
  bool first = true;
  const FileWork showFile = [&](HeadlessSession& s, const HostFile& file) {
    requireExtension(file, ".R89", "federal return");
    const FederalReturn federal = loadHostFederal(s, file);
    if (request.json) {
      JsonOutput json(out, request.files.size() > 1);
      writeFederalJson(json, file.baseName, federal);
    } else {
      if (!first) out << "\n";
      writeFederalTable(out, file.baseName, federal);
    }
    first = false;
    if (!out.flush()) throw RunStopped(EXIT_FILE_ERROR, "standard output cannot be written");
  };
  return runOnEachFile(headless, request.files, true, showFile);
}

}  // namespace nytax::cli
