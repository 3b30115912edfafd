#include "returns/return_writer.h"

#include <array>

#include "forms/form_copies.h"
#include "forms/message_numbers.h"
#include "forms/screen_definition.h"
#include "returns/field_record.h"
#include "returns/return_file.h"
#include "returns/return_store.h"

namespace nytax {
namespace {

// The message of the first failure, 0 while none.
struct Writer {
  ReturnStore& program;
  int handle;
  int failure = 0;

  bool write(const void* bytes, uint32_t count) {
    if (failure != 0) return false;
    uint32_t written = 0;
    program.files().write(handle, bytes, count, written);
    if (written != count) failure = MESSAGE_DISK_FULL;
    return failure == 0;
  }
};

void showSavingProgress(ReturnStore& program) {
  program.notices->showProgress("Saving tax return...");
}

void writeCarryRecord(Writer& writer) {
  uint8_t length[2];
  putUint16(length, CARRY_RECORD_LENGTH);
  const uint8_t type = RECORD_CARRY;
  writer.write(length, 2);
  writer.write(&type, 1);
  writer.write(writer.program.carry.bytes.data(), CARRY_BLOCK_SIZE);
}

void writeCopy(Writer& writer, int index) {
  ReturnStore& program = writer.program;
  std::array<uint8_t, COPY_RECORD_LENGTH> record{};
  putUint16(record.data(), COPY_RECORD_LENGTH);
  record[2] = RECORD_COPY;
  encodeFormCopy(program.copies[index], record.data() + 3);
  if (!writer.write(record.data(), record.size())) return;
  const int formType = program.copies[index].formType;
  if (!loadScreenDefinition(program, formType)) {
    writer.failure = MESSAGE_CANT_WRITE_RETURN;
    return;
  }
  if (!switchResidentCopy(program, formType, index)) {
    writer.failure = MESSAGE_ERROR_LOADING;
    return;
  }
  for (int field = 0; field <= program.formTypes[formType].lastField; ++field) {
    if (!writeFieldRecord(program, writer.handle, field)) {
      writer.failure = MESSAGE_DISK_FULL;
      return;
    }
  }
}

}  // namespace

// Why the file could not be started: the drive, a folder or file the host will not let
// us write, or a name DOS refuses.
int creationFailure(const platform::DosFiles& files, int error) {
  if (files.criticalErrorCode != 255) return MESSAGE_DISK_DRIVE_ERROR;
  return error == platform::DOS_ACCESS_DENIED ? MESSAGE_CANT_WRITE_RETURN
                                              : MESSAGE_INVALID_FILENAME;
}

bool writeReturnFile(ReturnStore& program, std::string_view path) {
  platform::DosFiles& files = program.files();
  files.criticalErrorCode = 255;
  int handle = -1;
  if (int error = files.createReplacement(path, handle); error != platform::DOS_OK) {
    program.notices->showMessage(creationFailure(files, error));
    return false;
  }
  showSavingProgress(program);
  Writer writer{program, handle};
  const auto header = buildHeaderRecord(program);
  writer.write(header.data(), header.size());
  writeCarryRecord(writer);
  for (int index = 0; index <= program.copies.lastCopyIndex && writer.failure == 0; ++index) {
    writeCopy(writer, index);
  }
  if (writer.failure == 0 && files.commit(handle) != platform::DOS_OK) {
    writer.failure = MESSAGE_DISK_FULL;
  }
  if (writer.failure != 0) {
    files.close(handle);  // gives the new file up: the old one stays as it was
  } else if (files.putInPlace(handle) != platform::DOS_OK) {
    writer.failure = MESSAGE_CANT_WRITE_RETURN;
  }
  if (writer.failure != 0) program.notices->showMessage(writer.failure);
  return writer.failure == 0;
}

}  // namespace nytax
