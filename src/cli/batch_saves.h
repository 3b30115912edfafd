#pragma once
// The saves of a run over many returns (recalc), made as one batch of the file layer: each
// return is written as it is done, and the written files are flushed, renamed and their
// folders flushed together. A batch holds at most SAVES_AT_ONCE saves (fewer where the host
// allows fewer open files: each keeps its new file and the lock of its name open; and the
// locks are held until the batch is finished, which a save at the screen waits for), and
// is finished before a file it holds is read again, so that a file named twice is read as
// its first save left it. A save counts as done only once its batch is finished.
#include <cstddef>
#include <set>
#include <string>
#include <vector>

#include "cli/command_failure.h"
#include "cli/host_file.h"

namespace nytax::cli {
class HeadlessSession;

constexpr size_t SAVES_AT_ONCE = 1000;

class BatchSaves {
 public:
  explicit BatchSaves(HeadlessSession& headless);

  // Saves the open return as `file` (see saveHostReturn), to be put in place with the batch.
  void save(const HostFile& file, bool keepBackup);

  // Before the work on `next` (none at the end of the run): finishes the batch when it must,
  // and gives the failures of the saves it finished.
  std::vector<CommandFailure> finishBefore(const HostFile* next);

 private:
  HeadlessSession& headless_;
  size_t atOnce_;
  std::vector<HostFile> waiting_;
  std::set<std::string> waitingHosts_;  // the host paths of waiting_
};

}  // namespace nytax::cli
