// The work file: one record per copy of a multi-copy type that was ever swapped out of
// its data area, its FormData followed by its FieldStatus bytes. A record is appended the
// first time its copy is written and rewritten in place afterwards.
#include "forms/form_copies.h"
#include "forms/form_store.h"
#include "forms/message_numbers.h"
#include "forms/screen_definition.h"

namespace nytax {
namespace {

bool failed(FormStore& program) {
  program.notices->showMessage(MESSAGE_WORK_FILE_ERROR);
  return false;
}

}  // namespace

bool writeCopyToWorkFile(FormStore& program, int copyIndex) {
  FormCopy& copy = program.copies[copyIndex];
  if (!loadScreenDefinition(program, copy.formType)) return failed(program);
  // Making the file showed its own message when it failed.
  if (program.workFile < 0 && program.openWorkFileWhenNeeded && !program.openWorkFileWhenNeeded()) {
    return false;
  }
  platform::DosFiles& files = program.files();
  uint32_t position = 0;
  const bool appended = copy.workOffset == -1;
  const int seek = appended ? files.seek(program.workFile, 0, platform::SeekOrigin::End, position)
                            : files.seek(program.workFile, copy.workOffset,
                                         platform::SeekOrigin::Start, position);
  if (seek != platform::DOS_OK) return failed(program);
  if (appended) copy.workOffset = static_cast<int32_t>(position);
  const ScreenTables& tables = program.screens;
  const uint32_t dataSize = program.formTypes[copy.formType].dataSize;
  const uint32_t statusSize = program.formTypes[copy.formType].lastField + 1u;
  uint32_t written = 0;
  uint32_t statusWritten = 0;
  files.write(program.workFile, tables.currentData, dataSize, written);
  files.write(program.workFile, tables.currentFieldStatus, statusSize, statusWritten);
  if (written != dataSize || statusWritten != statusSize) return failed(program);
  return true;
}

// A short read is not an error: the bytes not read keep what they held.
bool readCopyFromWorkFile(FormStore& program, int copyIndex) {
  const FormCopy& copy = program.copies[copyIndex];
  platform::DosFiles& files = program.files();
  uint32_t position = 0;
  if (files.seek(program.workFile, copy.workOffset, platform::SeekOrigin::Start, position) !=
      platform::DOS_OK) {
    return failed(program);
  }
  if (!loadScreenDefinition(program, copy.formType)) return failed(program);
  const ScreenTables& tables = program.screens;
  uint32_t got = 0;
  files.read(program.workFile, tables.currentData, program.formTypes[copy.formType].dataSize, got);
  files.read(program.workFile, tables.currentFieldStatus,
             program.formTypes[copy.formType].lastField + 1u, got);
  return true;
}

}  // namespace nytax
