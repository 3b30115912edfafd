#include "returns/return_writer.h"

#include <array>
#include <vector>

#include "forms/form_copies.h"
#include "forms/message_numbers.h"
#include "forms/screen_definition.h"
#include "returns/field_record.h"
#include "returns/return_file.h"
#include "returns/return_store.h"

namespace nytax {
namespace {

// The records are gathered in memory and written with one write before each copy is made
// current, and once more at the end. Making a copy current reads screen files, reads and
// writes the work file, and may fail: the records before it are written first, so that the
// failure reported is still the first one in the order of the file.
struct Writer {
  ReturnStore& returns;
  int handle;
  std::vector<uint8_t> pending;
  int failure = 0;  // the message of the first failure, 0 while none

  void add(const uint8_t* bytes, size_t count) {
    pending.insert(pending.end(), bytes, bytes + count);
  }

  // Writes the gathered records; a short write is message 5.
  bool flush() {
    if (failure != 0) return false;
    if (pending.empty()) return true;
    uint32_t written = 0;
    returns.files().write(handle, pending.data(), static_cast<uint32_t>(pending.size()), written);
    if (written != pending.size()) failure = MESSAGE_DISK_FULL;
    pending.clear();
    return failure == 0;
  }
};

void showSavingProgress(ReturnStore& returns) {
  returns.notices->showProgress("Saving tax return...");
}

void addHeadRecords(Writer& writer) {
  const auto header = buildHeaderRecord(writer.returns);
  writer.add(header.data(), header.size());
  uint8_t carry[CARRY_RECORD_LENGTH];
  platform::putUint16(carry, CARRY_RECORD_LENGTH);
  carry[2] = RECORD_CARRY;
  writer.add(carry, sizeof carry);
  writer.add(writer.returns.carry.bytes.data(), CARRY_BLOCK_SIZE);
}

void writeCopy(Writer& writer, int index) {
  ReturnStore& returns = writer.returns;
  std::array<uint8_t, COPY_RECORD_LENGTH> record{};
  platform::putUint16(record.data(), COPY_RECORD_LENGTH);
  record[2] = RECORD_COPY;
  encodeFormCopy(returns.copies[index], record.data() + 3);
  writer.add(record.data(), record.size());
  if (!writer.flush()) return;
  const int formType = returns.copies[index].formType;
  if (!loadScreenDefinition(returns, formType)) {
    writer.failure = MESSAGE_CANT_WRITE_RETURN;
    return;
  }
  if (!switchResidentCopy(returns, formType, index)) {
    writer.failure = MESSAGE_ERROR_LOADING;
    return;
  }
  for (int field = 0; field <= returns.formTypes[formType].lastField; ++field) {
    appendFieldRecord(returns, field, writer.pending);
  }
}

}  // namespace

// Why the file could not be started: the drive, a folder or file the host will not let
// us write, or a name DOS refuses.
int creationFailure(const platform::DosFiles& files, int error) {
  if (files.criticalErrorCode != platform::NO_CRITICAL_ERROR) return MESSAGE_DISK_DRIVE_ERROR;
  return error == platform::DOS_ACCESS_DENIED ? MESSAGE_CANT_WRITE_RETURN
                                              : MESSAGE_INVALID_FILENAME;
}

bool writeReturnFile(ReturnStore& returns, std::string_view path) {
  platform::DosFiles& files = returns.files();
  files.criticalErrorCode = platform::NO_CRITICAL_ERROR;
  int handle = -1;
  if (int error = files.createReplacement(path, handle); error != platform::DOS_OK) {
    returns.notices->showMessage(creationFailure(files, error));
    return false;
  }
  showSavingProgress(returns);
  Writer writer{returns, handle, {}};
  addHeadRecords(writer);
  for (int index = 0; index <= returns.copies.lastCopyIndex && writer.failure == 0; ++index) {
    writeCopy(writer, index);
  }
  writer.flush();
  if (writer.failure == 0 && files.commit(handle) != platform::DOS_OK) {
    writer.failure = MESSAGE_DISK_FULL;
  }
  if (writer.failure != 0) {
    files.close(handle);  // gives the new file up: the old one stays as it was
  } else if (files.putInPlace(handle) != platform::DOS_OK) {
    writer.failure = MESSAGE_CANT_WRITE_RETURN;
  }
  if (writer.failure != 0) returns.notices->showMessage(writer.failure);
  return writer.failure == 0;
}

}  // namespace nytax
