/*
 * Saves the open return under a DOS name and can keep the file it replaces as a backup. saveReturn
 * takes folder and name from the store and passes them to saveReturnAs, which checks the name,
 * probes for an existing file, lets the caller's question decide and then hands the file work to
 * replaceReturnFile. That function holds the name's lock around backup and write, so no other save
 * of the name comes between them. When saves are batched, finishSaves is called last and turns
 * each outcome into a message number.
 */
#include "returns/save_return.h"

#include "forms/form_copies.h"
#include "forms/message_numbers.h"
#include "forms/screen_definition.h"
#include "platform/dos_names.h"
#include "returns/return_store.h"
#include "returns/return_writer.h"

namespace nytax {
namespace {

struct ReturnPaths {
  std::string file;
  std::string backup;
};

// The name must stay one DOS name inside the folder: buildPath drops its blanks, and a
// separator, a drive or a "." of its own would place the file elsewhere.
bool isReturnName(std::string_view name) {
  std::string bare;
  for (char c : name) {
    // saveReturn passes the whole fixed array, terminator included, so the name ends at the first
    // 0 character.
    if (c == '\0') break;
    // The check runs on the name as it will stand in the path: "MY RET" is tested as "MYRET", and
    // a name of blanks alone ends up empty and is refused.
    if (c != ' ') bare += c;
  }
  std::string dosName;
  return !bare.empty() && bare.find('.') == std::string::npos &&
         platform::normalizeDosName(bare, false, dosName) == platform::DOS_OK;
}

// Whether the return file exists; 0 when it does not, -1 after a drive error.
int returnFileExists(ReturnStore& returns, const std::string& path) {
  platform::DosFiles& files = returns.files();
  // Cleared first, so that an error left by an earlier call is not taken for a failure of this
  // open.
  files.criticalErrorCode = platform::NO_CRITICAL_ERROR;
  int handle = -1;
  if (files.open(path, platform::OpenMode::ReadWrite, handle) == platform::DOS_OK) {
    files.close(handle);
    return 1;
  }
  return files.criticalErrorCode != platform::NO_CRITICAL_ERROR ? -1 : 0;
}

// A recorded drive error outranks the DOS code, because the code alone would blame the name or the
// file.
int lockFailure(const platform::DosFiles& files, int error) {
  if (files.criticalErrorCode != platform::NO_CRITICAL_ERROR) return MESSAGE_DISK_DRIVE_ERROR;
  return error == platform::DOS_PATH_NOT_FOUND ? MESSAGE_INVALID_FILENAME
                                               : MESSAGE_CANT_WRITE_RETURN;
}

bool backUpAndWrite(ReturnStore& returns, const std::string& returnPath,
                    const std::string& backupPath) {
  // Without its backup the previous return would be lost: nothing is saved.
  if (!backupPath.empty() && returns.files().keepCopy(returnPath, backupPath) != platform::DOS_OK) {
    returns.notices->showMessage(MESSAGE_CANT_WRITE_RETURN);
    return false;
  }
  return writeReturnFile(returns, returnPath);
}

}  // namespace

bool saveReturn(ReturnStore& returns, const ReplaceQuestion& ask) {
  const auto& folder = returns.options.returnsPath;
  const auto& name = returns.returnName;
  return saveReturnAs(returns, std::string_view(folder.data(), folder.size()),
                      std::string_view(name.data(), name.size()), ask);
}

bool saveReturnAs(ReturnStore& returns, std::string_view directory, std::string_view name,
                  const ReplaceQuestion& ask) {
  if (!isReturnName(name)) {
    returns.notices->showMessage(MESSAGE_INVALID_FILENAME);
    return false;
  }
  const ReturnPaths paths{buildPath(directory, name, ".NY9"), buildPath(directory, name, ".BAK")};
  // Writing makes one copy after another current, so the form type and its resident copy are noted
  // before the write.
  const int formType = returns.screens.screenTablesType;
  const int copyIndex = returns.formTypes[formType].residentCopy;
  const int exists = returnFileExists(returns, paths.file);
  if (exists < 0) {
    returns.notices->showMessage(MESSAGE_DISK_DRIVE_ERROR);
    return false;
  }
  // Without an existing file the answer is preset: nothing is asked, and the empty backup path
  // skips the copy.
  char answer = REPLACE_OVERWRITE;
  if (exists) answer = ask(returns, paths.file, paths.backup);
  bool result = false;
  if (answer == REPLACE_KEEP_BACKUP || answer == REPLACE_OVERWRITE) {
    result = replaceReturnFile(returns, paths.file,
                               answer == REPLACE_KEEP_BACKUP ? paths.backup : std::string());
  }
  // Reached after a cancelled question and a failed write too, since a write can stop with some
  // other copy current.
  restoreCurrentCopy(returns, formType, copyIndex);
  // A failed or cancelled save leaves the return marked as changed.
  if (result) returns.unsavedChanges = false;
  return result;
}

std::vector<int> finishSaves(ReturnStore& returns) {
  std::vector<int> messages;
  // One number is added per outcome, in order, so an entry's position tells which waiting save it
  // belongs to.
  for (const platform::BatchOutcome outcome : returns.files().finishBatch()) {
    switch (outcome) {
      case platform::BatchOutcome::InPlace:
        messages.push_back(0);
        break;
      case platform::BatchOutcome::NotFlushed:
        messages.push_back(MESSAGE_DISK_FULL);
        break;
      case platform::BatchOutcome::NotRenamed:
        messages.push_back(MESSAGE_CANT_WRITE_RETURN);
        break;
    }
  }
  return messages;
}

bool replaceReturnFile(ReturnStore& returns, const std::string& returnPath,
                       const std::string& backupPath) {
  platform::DosFiles& files = returns.files();
  files.criticalErrorCode = platform::NO_CRITICAL_ERROR;
  int lock = -1;
  if (int error = files.lockName(returnPath, lock); error != platform::DOS_OK) {
    returns.notices->showMessage(lockFailure(files, error));
    return false;
  }
  // The result is held in a variable so that the lock is released after failure as well as
  // success.
  const bool result = backUpAndWrite(returns, returnPath, backupPath);
  files.unlockName(lock);
  return result;
}

}  // namespace nytax
