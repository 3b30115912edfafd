// `recalc`: loads return files, recalculates each fully and saves it back in place.
#include "calc/recalculation.h"
#include "cli/command_failure.h"
#include "cli/commands.h"
#include "cli/headless_session.h"
#include "cli/host_file.h"
#include "cli/host_return.h"
#include "cli/return_batch.h"
#include "cli/too_large_report.h"
#include "platform/dos_files.h"

namespace nytax::cli {

// Each return is flushed before it takes its name; the folders, which a run over a folder
// of returns would flush once a return, are flushed once at the end.
int runRecalc(const RecalcRequest& request, const platform::Environment& environment) {
  HeadlessSession session(environment);
  platform::DosFiles& files = session.program().files();
  files.deferFolderFlushes = true;
  const int status =
      runOnEachFile(session, request.files, false, [&](HeadlessSession& s, const HostFile& file) {
        if (file.extension != ".NY9") {
          failOnUsage(file.argument + ": recalc saves a return file, whose name ends in .NY9");
        }
        loadHostReturn(s, file);
        recalculateAll(s.program());
        requireComputedInRange(s.program(), file.argument);
        saveHostReturn(s, file, request.keepBackup);
      });
  files.flushFolders();
  return status;
}

}  // namespace nytax::cli
