#pragma once
// Where a command keeps its work file: in a folder of the user's own under the temporary
// folder ("nytax89-UID", mode 0700), kept from run to run, under a name that no other run
// holds. Removing a folder can cost a millisecond or more (where the disk is trimmed as
// blocks are freed), more than a short command takes otherwise, so the folder stays and
// only the file goes. Where that folder cannot be used (it is not a folder of the user's
// own, or cannot be made) the run makes a private folder of its own and removes it at the
// end.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/signal_cleanup.h"

namespace nytax::cli {

struct CommandWorkFile {
  std::filesystem::path folder;
  std::string baseName;         // an 8.3 base name, the file's name before ".S89"
  bool folderOfItsOwn = false;  // the fallback folder, removed with the file
  // Open on the file for as long as the run uses it, with a lock that tells other runs the
  // file is in use (stale_work_files.h); -1 when there is none.
  int lockDescriptor = -1;
  // The file and the fallback folder, removed should a signal end the run.
  std::shared_ptr<platform::SignalCleanup> fileCleanup;
  std::shared_ptr<platform::SignalCleanup> folderCleanup;
};

// The folder and a work file created empty in it, exclusively for this run, locked and
// registered for removal on a signal. The work files of runs that ended without removing
// theirs are removed from the user's folder first. CommandFailure when no folder can be
// made.
CommandWorkFile makeCommandWorkFile(const std::string& extension);

// Removes the work file, and the folder when it is the run's own, and gives up the lock.
void removeCommandWorkFile(const CommandWorkFile& file, const std::string& extension);

// The temporary folder the work files go under: TMPDIR, or /tmp.
std::filesystem::path temporaryFolder();

// The folder `temporary` holds for the user's work files, made when missing; none when it
// cannot be made or is not the user's own (a link, another owner, open to others).
std::optional<std::filesystem::path> userWorkFolder(const std::filesystem::path& temporary);

}  // namespace nytax::cli
