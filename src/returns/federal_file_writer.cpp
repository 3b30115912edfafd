#include "returns/federal_file_writer.h"

#include <string>

#include "forms/message_numbers.h"
#include "returns/return_store.h"

namespace nytax {
namespace {

// Why the file could not be locked or started: the drive, a name DOS refuses, or the host
// refusing the folder or the file.
int startFailure(const platform::DosFiles& files, int error) {
  if (files.criticalErrorCode != platform::NO_CRITICAL_ERROR) return MESSAGE_DISK_DRIVE_ERROR;
  return error == platform::DOS_PATH_NOT_FOUND ? MESSAGE_INVALID_FILENAME
                                               : MESSAGE_CANT_WRITE_RETURN;
}

// The file written whole under its fresh name and put in place; the message of the first
// failure, 0 when there is none.
int writeInPlace(platform::DosFiles& files, std::string_view path, const std::string& bytes) {
  int handle = -1;
  if (int error = files.createReplacement(path, handle); error != platform::DOS_OK) {
    return startFailure(files, error);
  }
  uint32_t written = 0;
  files.write(handle, bytes.data(), static_cast<uint32_t>(bytes.size()), written);
  if (written != bytes.size() || files.commit(handle) != platform::DOS_OK) {
    files.close(handle);  // gives the new file up: the old one stays as it was
    return MESSAGE_DISK_FULL;
  }
  return files.putInPlace(handle) == platform::DOS_OK ? 0 : MESSAGE_CANT_WRITE_RETURN;
}

}  // namespace

bool writeFederalFile(ReturnStore& returns, std::string_view path, const FederalReturn& federal) {
  platform::DosFiles& files = returns.files();
  files.criticalErrorCode = platform::NO_CRITICAL_ERROR;
  int lock = -1;
  int failure = 0;
  if (int error = files.lockName(path, lock); error != platform::DOS_OK) {
    failure = startFailure(files, error);
  } else {
    failure = writeInPlace(files, path, federalFileBytes(federal));
    files.unlockName(lock);
  }
  if (failure != 0) returns.notices->showMessage(failure);
  return failure == 0;
}

}  // namespace nytax
