#include "returns/save_return.h"
#include "forms/message_numbers.h"

#include "forms/form_copies.h"
#include "forms/screen_definition.h"
#include "platform/dos_names.h"
#include "returns/return_store.h"
#include "returns/return_writer.h"

namespace nytax {
namespace {

constexpr uint16_t NO_CRITICAL_ERROR = 255;

struct ReturnPaths {
  std::string file;
  std::string temporary;
  std::string backup;
};

// The name must stay one DOS name inside the folder: buildPath drops its blanks, and a
// separator, a drive or a "." of its own would place the file elsewhere.
bool isReturnName(std::string_view name) {
  std::string bare;
  for (char c : name) {
    if (c == '\0') break;
    if (c != ' ') bare += c;
  }
  std::string dosName;
  return !bare.empty() && bare.find('.') == std::string::npos &&
         platform::normalizeDosName(bare, false, dosName) == platform::DOS_OK;
}

// Whether the return file exists; 0 when it does not, -1 after a drive error.
int returnFileExists(ReturnStore& program, const std::string& path) {
  platform::DosFiles& files = program.files();
  files.criticalErrorCode = NO_CRITICAL_ERROR;
  int handle = -1;
  if (files.open(path, platform::OpenMode::ReadWrite, handle) == platform::DOS_OK) {
    files.close(handle);
    return 1;
  }
  return files.criticalErrorCode != NO_CRITICAL_ERROR ? -1 : 0;
}

// Writes the ".$$$" and puts it in place of the ".NY9".
int writeAndReplace(ReturnStore& program, const ReturnPaths& paths) {
  if (!writeReturnFile(program, paths.temporary)) return 0;
  if (program.files().rename(paths.temporary, paths.file, true) != platform::DOS_OK) {
    program.notices->showMessage(MESSAGE_CANT_WRITE_RETURN);
    return 0;
  }
  return 1;
}

}  // namespace

int saveReturn(ReturnStore& program, const ReplaceQuestion& ask) {
  const auto& folder = program.options.returnsPath;
  const auto& name = program.returnName;
  return saveReturnAs(program, std::string_view(folder.data(), folder.size()),
                      std::string_view(name.data(), name.size()), ask);
}

int saveReturnAs(ReturnStore& program, std::string_view directory, std::string_view name,
                 const ReplaceQuestion& ask) {
  if (!isReturnName(name)) {
    program.notices->showMessage(MESSAGE_INVALID_FILENAME);
    return 0;
  }
  const ReturnPaths paths{buildPath(directory, name, ".NY9"), buildPath(directory, name, ".$$$"),
                          buildPath(directory, name, ".BAK")};
  const int formType = program.screens.screenTablesType;
  const int copyIndex = program.formTypes[formType].residentCopy;
  const int exists = returnFileExists(program, paths.file);
  if (exists < 0) {
    program.notices->showMessage(MESSAGE_DISK_DRIVE_ERROR);
    return 0;
  }
  char answer = REPLACE_OVERWRITE;
  if (exists) answer = ask(program, paths.file, paths.backup);
  int result = 0;
  if (answer == REPLACE_KEEP_BACKUP || answer == REPLACE_OVERWRITE) {
    result = writeAndReplace(program, paths);
    if (!result && answer == REPLACE_KEEP_BACKUP) {
      program.files().rename(paths.backup, paths.file);
    }
  }
  program.files().remove(paths.temporary);
  restoreCurrentCopy(program, formType, copyIndex);
  return result;
}

char keepAsBackup(ReturnStore& program, const std::string& returnPath, const std::string& backupPath) {
  program.files().remove(backupPath);
  if (program.files().rename(returnPath, backupPath) != platform::DOS_OK) {
    // Without its backup the previous return would be lost: nothing is saved.
    program.notices->showMessage(MESSAGE_CANT_WRITE_RETURN);
    return REPLACE_CANCEL;
  }
  return REPLACE_KEEP_BACKUP;
}

}  // namespace nytax
