// `show`: the returns of files, recalculated unless asked not to, as tables or as JSON (one
// document a line when there are several files).
#include "calc/recalculation.h"
#include "cli/command_failure.h"
#include "cli/commands.h"
#include "cli/field_captions.h"
#include "cli/headless_session.h"
#include "cli/host_file.h"
#include "cli/host_return.h"
#include "cli/json_report.h"
#include "cli/return_batch.h"
#include "cli/text_report.h"
#include "cli/too_large_report.h"

namespace nytax::cli {

int runShow(const ShowRequest& request, const platform::Environment& environment,
            std::ostream& out) {
  HeadlessSession headless(environment);
  FieldCaptions captions;
  JsonReportWriter json(out, request.files.size() > 1);
  TextReportWriter text(out, request.allLines);
  ReportWriter& writer = request.json ? static_cast<ReportWriter&>(json) : text;
  bool first = true;
  const FileWork showFile = [&](HeadlessSession& s, const HostFile& file) {
    loadHostReturn(s, file);
    Session& session = s.session();
    if (request.recalculate) {
      recalculateAll(session);
      // Nothing of a return whose lines do not hold what was computed reaches the output.
      requireComputedInRange(session, file.argument);
    }
    if (!request.json && !first) out << "\n";
    first = false;
    writeReport(session, file.argument, captions, writer);
    if (!out.flush()) throw RunStopped(EXIT_FILE_ERROR, "standard output cannot be written");
  };
  return runOnEachFile(headless, request.files, true, showFile);
}

}  // namespace nytax::cli
