/*
 * Runs the given work once per argument on a shared session and turns thrown failures into
 * messages and an exit status. Before each mapped file, and once after the last, the waiting work
 * may finish earlier files. Whatever it returns counts towards the same worst status.
 */
#include "cli/return_batch.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <exception>

#include "cli/command_failure.h"
#include "cli/headless_session.h"
#include "cli/host_file.h"
#include "cli/progress_bar.h"

namespace nytax::cli {

void reportError(const std::string& text) { std::fprintf(stderr, "nytax89: %s\n", text.c_str()); }

int runOnEachFile(HeadlessSession& headless, const std::vector<std::string>& arguments,
                  bool writesOutput, const FileWork& work, const WaitingWork& waiting) {
  int worst = EXIT_SUCCESS_STATUS;
  ProgressBar progress(stderr, static_cast<int>(arguments.size()),
                       writesOutput && ::isatty(STDOUT_FILENO));
  const auto fail = [&](const CommandFailure& failure) {
    progress.clear();
    reportError(failure.what());
    worst = std::max(worst, failure.exitStatus());
  };
  const auto finishWaiting = [&](const HostFile* next) {
    if (!waiting) return;
    for (const CommandFailure& failure : waiting(next)) fail(failure);
  };
  int done = 0;
  for (const std::string& argument : arguments) {
    // Counts the files before this one, so with 5 files the last draw says 4/5.
    progress.show(done++);
    try {
      const HostFile file = mapHostFile(headless.drives(), argument);
      finishWaiting(&file);
      work(headless, file);
    } catch (const RunStopped&) {
      // Caught ahead of CommandFailure, its base class, whose handler would report it and go on to
      // the next file.
      progress.clear();
      throw;
    } catch (const CommandFailure& failure) {
      fail(failure);
    } catch (const std::exception& error) {
      progress.clear();
      reportError(argument + ": " + error.what());
      worst = std::max(worst, EXIT_FILE_ERROR);
    }
  }
  finishWaiting(nullptr);
  return worst;
}

}  // namespace nytax::cli
