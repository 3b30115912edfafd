#include "session/work_file_check.h"

#include <filesystem>

#include "forms/form_store.h"
#include "forms/formatting.h"
#include "forms/message_numbers.h"
#include "forms/screen_definition.h"
#include "platform/terminal_restore.h"

namespace nytax {
namespace {

constexpr int32_t NEW_RETURN_SPACE = 20000;
constexpr int32_t OTHER_SPACE = 12000;

// The drive of the work path; an empty path is the current folder, as "C:" is.
char workDriveLetter(FormStore& forms) {
  const char letter = forms.options.workPath[0];
  return letter == '\0' ? forms.files().defaultDrive() : letter;
}

// Opens the work file at `path`. The open return's own work file at that path is opened
// again, to be replaced once the check passes; any other file there is no part of this
// return (one a crash left, or a link planted under its name), so it is removed and the
// work file created new and empty. `created` tells whether a file was created.
int openOrCreate(platform::DosFiles& files, const std::string& path, bool samePath, int& handle,
                 bool& created) {
  created = false;
  if (samePath) {
    const int error = files.open(path, platform::OpenMode::ReadWrite, handle);
    if (error != platform::DOS_FILE_NOT_FOUND) return error;
  } else {
    files.remove(path);
  }
  const int error = files.create(path, handle);
  created = error == platform::DOS_OK;
  return error;
}

// A signal that ends the program at once still removes the work file.
void rememberWorkFileForSignals(FormStore& forms) {
  std::filesystem::path host;
  if (forms.files().hostPath(forms.openWorkFilePath, host) == platform::DOS_OK) {
    platform::removeOnAbruptEnd(host);
  }
}

// The previous work file goes; the work file at the same path starts empty again.
int replaceWorkFile(FormStore& forms, int handle, bool samePath) {
  platform::DosFiles& files = forms.files();
  if (forms.workFile >= 0) {
    files.close(forms.workFile);
    if (samePath) files.close(handle);
    files.remove(forms.openWorkFilePath);
    forms.workFile = WORK_FILE_INVALID;
    if (samePath && files.create(forms.workFilePath, handle) != platform::DOS_OK) return 0;
  }
  forms.workFile = handle;
  forms.openWorkFilePath = forms.workFilePath;
  rememberWorkFileForSignals(forms);
  return 1;
}

}  // namespace

std::string workFilePathOf(const Options& options) {
  return buildPath(options.workPath.data(), WORK_FILE_BASE_NAME, WORK_FILE_EXTENSION);
}

// The open return keeps its work file until the new one is open on a drive with room, so
// that a refused choice leaves the return in memory as it was.
int openWorkFile(FormStore& forms, char menuCharacter) {
  const int32_t threshold = menuCharacter == '1' ? NEW_RETURN_SPACE : OTHER_SPACE;
  platform::DosFiles& files = forms.files();
  files.criticalErrorCode = platform::NO_CRITICAL_ERROR;
  const bool samePath = forms.workFile >= 0 && forms.workFilePath == forms.openWorkFilePath;
  int handle = WORK_FILE_INVALID;
  bool created = false;
  if (openOrCreate(files, forms.workFilePath, samePath, handle, created) != platform::DOS_OK) {
    const bool critical = files.criticalErrorCode != platform::NO_CRITICAL_ERROR;
    forms.notices->showMessage(critical ? MESSAGE_DRIVE_NOT_READY : MESSAGE_INVALID_DRIVE);
    return 0;
  }
  // A signed comparison: a drive that cannot be queried (-1) has too little room.
  if (freeDiskSpace(forms, workDriveLetter(forms)) < threshold) {
    files.close(handle);
    if (created) files.remove(forms.workFilePath);
    forms.notices->showMessage(MESSAGE_NO_WORK_SPACE);
    return 0;
  }
  if (!replaceWorkFile(forms, handle, samePath)) {
    forms.notices->showMessage(MESSAGE_INVALID_DRIVE);
    return 0;
  }
  return 1;
}

}  // namespace nytax
