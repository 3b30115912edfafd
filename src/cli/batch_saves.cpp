/*
 * Saves returns one by one while noting each file in waiting_, then finishes them together and
 * pairs the resulting messages with waiting_ by position, so both must keep the same order.
 */
#include "cli/batch_saves.h"

#include "cli/headless_session.h"
#include "cli/host_return.h"
#include "returns/save_return.h"

namespace nytax::cli {

BatchSaves::BatchSaves(HeadlessSession& headless)
    : headless_(headless), atOnce_(headless.session().files().beginBatch(SAVES_AT_ONCE)) {}

void BatchSaves::save(const HostFile& file, bool keepBackup) {
  saveHostReturn(headless_, file, keepBackup);
  waiting_.push_back(file);
  waitingHosts_.insert(file.host.string());
}

std::vector<CommandFailure> BatchSaves::finishBefore(const HostFile* next) {
  if (waiting_.empty()) return {};
  const bool readAgain = next != nullptr && waitingHosts_.count(next->host.string()) != 0;
  // A null next finishes whatever waits; otherwise the batch stays open until atOnce_ files wait
  // or next is one of them.
  if (next != nullptr && waiting_.size() < atOnce_ && !readAgain) return {};
  const std::vector<int> messages = finishSaves(headless_.session());
  std::vector<CommandFailure> failures;
  for (size_t i = 0; i < waiting_.size() && i < messages.size(); ++i) {
    if (messages[i] != 0) failures.push_back(saveFailure(waiting_[i], messages[i]));
  }
  waiting_.clear();
  waitingHosts_.clear();
  return failures;
}

}  // namespace nytax::cli
