// `recalc`: loads return files, recalculates each fully and saves it back in place.
#include "calc/recalculation.h"
#include "cli/batch_saves.h"
#include "cli/command_failure.h"
#include "cli/commands.h"
#include "cli/headless_session.h"
#include "cli/host_file.h"
#include "cli/host_return.h"
#include "cli/return_batch.h"
#include "cli/too_large_report.h"

namespace nytax::cli {

// The saves wait in batches (batch_saves.h): the run's files are flushed to the disk together
// and each folder once, and a file is reported saved only once it is on the disk.
int runRecalc(const RecalcRequest& request, const platform::Environment& environment) {
  HeadlessSession headless(environment);
  BatchSaves saves(headless);
  return runOnEachFile(
      headless, request.files, false,
      [&](HeadlessSession& s, const HostFile& file) {
        if (file.extension != ".NY9") {
          failOnUsage(file.argument + ": recalc saves a return file, whose name ends in .NY9");
        }
        loadHostReturn(s, file);
        recalculateAll(s.session());
        requireComputedInRange(s.session(), file.argument);
        saves.save(file, request.keepBackup);
      },
      [&](const HostFile* next) { return saves.finishBefore(next); });
}

}  // namespace nytax::cli
