#include "cli/headless_session.h"

#include <stdlib.h>

#include <cstring>
#include <string>
#include <vector>

#include "cli/command_failure.h"
#include "forms/message_numbers.h"
#include "forms/screen_definition.h"
#include "session/memory_setting.h"
#include "session/session.h"
#include "session/session_start.h"
#include "session/work_file_check.h"

namespace nytax::cli {
namespace {

uint32_t memoryOf(const platform::Environment& environment) {
  const auto setting = environment ? environment(MEMORY_VARIABLE) : std::nullopt;
  if (!setting) return LARGEST_BLOCK_PARAGRAPHS;
  const auto parsed = parseMemorySetting(*setting);
  if (!parsed) throw CommandFailure(EXIT_FATAL, memorySettingError(*setting));
  return *parsed;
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
  // Until the work file is made, its drive's free space is that of the temporary folder
  // the file goes under.
  useWorkFolder(temporaryFolder());
  session_->workFilePath.clear();
  session_->openWorkFileWhenNeeded = [this] { return makeWorkFile(); };
}

HeadlessSession::~HeadlessSession() {
  platform::DosFiles& files = session_->files();
  if (session_->workFile >= 0) files.close(session_->workFile);
  session_->workFile = WORK_FILE_INVALID;
  if (!workFile_.baseName.empty()) removeCommandWorkFile(workFile_, WORK_FILE_EXTENSION);
}

// The options in memory name the work folder's drive as the work path; they are never
// written back, so "RO89.OPT" keeps the user's own.
std::string HeadlessSession::useWorkFolder(const std::filesystem::path& folder) {
  std::string drive = std::string(1, drives_.map(folder)) + ":";
  Options& options = session_->options;
  options.workPath.fill('\0');
  std::memcpy(options.workPath.data(), drive.data(), drive.size());
  options.workDrive = drive[0];
  return drive;
}

void HeadlessSession::openWorkFile(char menuCharacter) {
  menuCharacter_ = menuCharacter;
  workFileFailure_.reset();
  if (session_->workFile < 0) return;
  if (emptyWorkFile() || nytax::openWorkFile(*session_, menuCharacter)) return;
  failOnFile(workFile_.folder.string(), shownMessage(*session_, "cannot create the work file"));
}

bool HeadlessSession::makeWorkFile() {
  try {
    workFile_ = makeCommandWorkFile(WORK_FILE_EXTENSION);
  } catch (const CommandFailure& failure) {
    workFileFailure_ = failure;
    session_->notices->showMessage(MESSAGE_WORK_FILE_ERROR);
    return false;
  }
  const std::string drive = useWorkFolder(workFile_.folder);
  session_->workFilePath = buildPath(drive, workFile_.baseName, WORK_FILE_EXTENSION);
  if (nytax::openWorkFile(*session_, menuCharacter_)) return true;
  workFileFailure_ =
      CommandFailure(EXIT_FILE_ERROR, workFile_.folder.string() + ": " +
                                          shownMessage(*session_, "cannot create the work file"));
  removeCommandWorkFile(workFile_, WORK_FILE_EXTENSION);
  workFile_ = CommandWorkFile{};
  return false;
}

void HeadlessSession::failIfNoWorkFile() const {
  if (workFileFailure_) throw *workFileFailure_;
}

bool HeadlessSession::emptyWorkFile() {
  platform::DosFiles& files = session_->files();
  uint32_t position = 0;
  return files.seek(session_->workFile, 0, platform::SeekOrigin::Start, position) ==
             platform::DOS_OK &&
         files.truncate(session_->workFile) == platform::DOS_OK;
}

}  // namespace nytax::cli
