#include "cli/headless_session.h"

#include <cstring>
#include <string>

#include "cli/command_failure.h"
#include "forms/message_numbers.h"
#include "session/memory_setting.h"
#include "session/session.h"
#include "session/session_start.h"

namespace nytax::cli {
namespace {

// An unset variable gives the largest block; a set one that cannot be parsed ends the command
// instead of falling back.
uint32_t memoryOf(const platform::Environment& environment) {
  const auto setting = environment ? environment(MEMORY_VARIABLE) : std::nullopt;
  if (!setting) return LARGEST_BLOCK_PARAGRAPHS;
  const auto parsed = parseMemorySetting(*setting);
  if (!parsed) throw CommandFailure(EXIT_FATAL, memorySettingError(*setting));
  return *parsed;
}

// The host's folder for temporary files: TMPDIR, or /tmp when that names no folder.
std::filesystem::path temporaryFolder() {
  std::error_code error;
  std::filesystem::path folder = std::filesystem::temp_directory_path(error);
  return error ? std::filesystem::path("/tmp") : folder;
}

}  // namespace

HeadlessSession::HeadlessSession(const platform::Environment& environment) : drives_(environment) {
  const uint32_t memory = memoryOf(environment);
  platform_ = std::make_unique<platform::Platform>(
      console_,
      std::make_unique<platform::DosFiles>(std::filesystem::current_path(), drives_.environment()));
  platform_->largestFreeParagraphs = memory;
  session_ = std::make_unique<Session>(*platform_);
  startSession(*session_);
  // The free space the checks of new copies ask of the work drive is that of the temporary
  // folder.
  useWorkFolder(temporaryFolder());
  session_->workFilePath.clear();
  session_->openWorkFileWhenNeeded = [this] { return makeWorkFile(); };
}

HeadlessSession::~HeadlessSession() {
  platform::DosFiles& files = session_->files();
  if (session_->workFile >= 0) files.close(session_->workFile);
  session_->workFile = WORK_FILE_INVALID;
}

// The options in memory name the work folder's drive as the work path; they are never
// written back, so "RO89.OPT" keeps the user's own.
void HeadlessSession::useWorkFolder(const std::filesystem::path& folder) {
  const std::string drive = std::string(1, drives_.map(folder)) + ":";
  Options& options = session_->options;
  options.workPath.fill('\0');
  std::memcpy(options.workPath.data(), drive.data(), drive.size());
  options.workDrive = drive[0];
}

// A file in memory is emptied without fail.
void HeadlessSession::openWorkFile() {
  workFileFailure_.reset();
  if (session_->workFile < 0) return;
  platform::DosFiles& files = session_->files();
  uint32_t position = 0;
  files.seek(session_->workFile, 0, platform::SeekOrigin::Start, position);
  files.truncate(session_->workFile);
}

// In memory: no other process is to see it, and a return of a hundred copies pages them
// hundreds of times, each a few system calls on a file of the disk.
bool HeadlessSession::makeWorkFile() {
  int handle = WORK_FILE_INVALID;
  if (session_->files().createInMemory(handle) == platform::DOS_OK) {
    session_->workFile = handle;
    return true;
  }
  session_->notices->showMessage(MESSAGE_WORK_FILE_ERROR);
  workFileFailure_ =
      CommandFailure(EXIT_FILE_ERROR, shownMessage(*session_, "cannot create the work file"));
  return false;
}

void HeadlessSession::failIfNoWorkFile() const {
  if (workFileFailure_) throw *workFileFailure_;
}

}  // namespace nytax::cli
