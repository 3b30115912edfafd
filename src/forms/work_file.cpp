// The work file: one record per copy of a multi-copy type that was ever swapped out of
// its data area, its FormData followed by its FieldStatus bytes. A record is appended the
// first time its copy is written and rewritten in place afterwards.
#include "forms/form_copies.h"
#include "forms/form_store.h"
#include "forms/message_numbers.h"
#include "forms/screen_definition.h"

namespace nytax {
namespace {

bool failed(FormStore& forms) {
  forms.notices->showMessage(MESSAGE_WORK_FILE_ERROR);
  return false;
}

}  // namespace

bool writeCopyToWorkFile(FormStore& forms, int copyIndex) {
  FormCopy& copy = forms.copies[copyIndex];
  if (!loadScreenDefinition(forms, copy.formType)) return failed(forms);
  // Making the file showed its own message when it failed.
  if (forms.workFile < 0 && forms.openWorkFileWhenNeeded && !forms.openWorkFileWhenNeeded()) {
    return false;
  }
  platform::DosFiles& files = forms.files();
  uint32_t position = 0;
  const bool appended = copy.workOffset == -1;
  const int seek =
      appended ? files.seek(forms.workFile, 0, platform::SeekOrigin::End, position)
               : files.seek(forms.workFile, copy.workOffset, platform::SeekOrigin::Start, position);
  if (seek != platform::DOS_OK) return failed(forms);
  if (appended) copy.workOffset = static_cast<int32_t>(position);
  const ScreenTables& tables = forms.screens;
  const uint32_t dataSize = forms.formTypes[copy.formType].dataSize;
  const uint32_t statusSize = forms.formTypes[copy.formType].lastField + 1u;
  uint32_t written = 0;
  uint32_t statusWritten = 0;
  files.write(forms.workFile, tables.currentData, dataSize, written);
  files.write(forms.workFile, tables.currentFieldStatus, statusSize, statusWritten);
  if (written != dataSize || statusWritten != statusSize) return failed(forms);
  return true;
}

// A short read is not an error: the bytes not read keep what they held.
bool readCopyFromWorkFile(FormStore& forms, int copyIndex) {
  const FormCopy& copy = forms.copies[copyIndex];
  platform::DosFiles& files = forms.files();
  uint32_t position = 0;
  if (files.seek(forms.workFile, copy.workOffset, platform::SeekOrigin::Start, position) !=
      platform::DOS_OK) {
    return failed(forms);
  }
  if (!loadScreenDefinition(forms, copy.formType)) return failed(forms);
  const ScreenTables& tables = forms.screens;
  uint32_t got = 0;
  files.read(forms.workFile, tables.currentData, forms.formTypes[copy.formType].dataSize, got);
  files.read(forms.workFile, tables.currentFieldStatus,
             forms.formTypes[copy.formType].lastField + 1u, got);
  return true;
}

}  // namespace nytax
