#pragma once
// The files of one command run, each handled on its own on one headless session (the
// forms are read once): a file that fails is reported with its name on standard error and
// the others go on. The exit status is the worst of them.
#include <functional>
#include <string>
#include <vector>

#include "cli/command_failure.h"

namespace nytax::cli {
class HeadlessSession;
struct HostFile;

using FileWork = std::function<void(HeadlessSession& headless, const HostFile& file)>;

// Work whose last step waits to be done for many files at once (the saves of recalc):
// called before each file with that file, and at the end with none, it does the waiting
// steps when it must and gives the failures of the files whose work it finished.
using WaitingWork = std::function<std::vector<CommandFailure>(const HostFile* next)>;

// What ends the whole run rather than one file: its output can no longer be written.
class RunStopped : public CommandFailure {
 public:
  using CommandFailure::CommandFailure;
};

// Maps each argument to a host file and runs `work` on it; a CommandFailure (or another
// error) of one file ends only that file, a RunStopped the run. `writesOutput`: the work writes to
// standard output, so that a progress bar is drawn only when that is not the terminal.
// `waiting`, when given, finishes the work that waits, and its failures count as the files'.
int runOnEachFile(HeadlessSession& headless, const std::vector<std::string>& arguments,
                  bool writesOutput, const FileWork& work, const WaitingWork& waiting = {});

// "nytax89: <text>" on standard error, the shape of every message of the command line.
void reportError(const std::string& text);

}  // namespace nytax::cli
