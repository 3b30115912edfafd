#include "session/supporting_copy.h"

#include <cstring>

#include "forms/form_copies.h"
#include "forms/form_store.h"
#include "forms/formatting.h"
#include "forms/message_numbers.h"
#include "forms/screen_definition.h"

namespace nytax {
namespace {

constexpr int LAST_COPY_INDEX = MAX_COPIES - 1;

bool screenFileOpens(FormStore& program, int formType) {
  const char* name = program.formTypes[formType].fileName;
  if (name == nullptr || *name == '\0') return false;
  int handle = -1;
  if (program.files().openDataFile(buildPath("", name, ".S89"), handle) != platform::DOS_OK) {
    return false;
  }
  program.files().close(handle);
  return true;
}

// The checks before a copy is created, in their order; each failing check replaces the
// message of an earlier one. 0 when all pass.
int failingCheck(FormStore& program, int formType, int parentCopy) {
  const FormType& type = program.formTypes[formType];
  int message = 0;
  if (!screenFileOpens(program, formType)) message = MESSAGE_SCREEN_NOT_AVAILABLE;
  if (type.maxCopies > 1 &&
      freeDiskSpace(program, program.options.workDrive) < WORK_SPACE_RESERVE) {
    message = MESSAGE_NO_WORK_SPACE;
  }
  if (program.copies.lastCopyIndex >= LAST_COPY_INDEX) message = MESSAGE_NO_MORE_FORMS;
  if (program.copies[parentCopy].depth >= MAX_CHAIN_DEPTH) message = MESSAGE_CHAIN_TOO_DEEP;
  // A single-copy type has one set of values, and the carried results of the earnings
  // taxes have room for as many copies as the type allows.
  if (type.copyCount >= type.maxCopies) message = MESSAGE_MAX_COPIES;
  return message;
}

void fillCopy(FormStore& program, int n, int formType, int parentCopy, int fieldRow) {
  FormType& type = program.formTypes[formType];
  const FormCopy& parent = program.copies[parentCopy];
  FormCopy& copy = program.copies[n];
  copy = FormCopy{};
  copy.formType = static_cast<uint8_t>(formType);
  type.copyCount = static_cast<uint8_t>(type.copyCount + 1);
  copy.copyNumber = type.copyCount;
  copy.parentType = parent.formType;
  copy.parentCopyNumber = parent.copyNumber;
  copy.parentField = static_cast<uint8_t>(fieldRow);
  copy.secondParentField = static_cast<uint8_t>(fieldRow);
  copy.lineLabel.fill(0);
  if (const char* label = program.screens.currentFields[fieldRow].lineLabel) {
    std::strncpy(copy.lineLabel.data(), label, copy.lineLabel.size() - 1);
  }
  copy.nextCopy = static_cast<int16_t>(n);
  copy.depth = static_cast<uint8_t>(parent.depth + 1);
  std::memset(copy.copyName.data(), ' ', copy.copyName.size() - 1);
  copy.copyName.back() = 0;
  copy.firstChild = -1;
  copy.prevSibling = -1;
  copy.nextSibling = -1;
  copy.workOffset = -1;
}

void chainIntoType(FormStore& program, int n, int formType) {
  FormType& type = program.formTypes[formType];
  if (type.lastCopy != 0) program.copies[type.lastCopy].nextCopy = static_cast<int16_t>(n);
  if (program.copies[n].copyNumber == 1) type.firstCopy = static_cast<uint8_t>(n);
  type.lastCopy = static_cast<uint8_t>(n);
}

bool isCopyIndex(const FormStore& program, int index) {
  return index >= 0 && index <= program.copies.lastCopyIndex && index < MAX_COPIES;
}

}  // namespace

int createSupportingCopy(FormStore& program, int formType, int parentCopy, int fieldRow) {
  if (const int message = failingCheck(program, formType, parentCopy)) {
    program.notices->showMessage(message);
    return -1;
  }
  selectFormType(program, program.copies[parentCopy].formType);
  const int n = ++program.copies.lastCopyIndex;
  program.unsavedChanges = true;
  fillCopy(program, n, formType, parentCopy, fieldRow);
  FormCopy& parent = program.copies[parentCopy];
  if (parent.firstChild == -1) {
    parent.firstChild = static_cast<int16_t>(n);
  } else {
    appendChild(program, parent.firstChild);
  }
  uint8_t& status = program.screens.currentFieldStatus[fieldRow];
  status = static_cast<uint8_t>((status & STATUS_OVERRIDE) | n);
  chainIntoType(program, n, formType);
  return n;
}

LineCopies collectLineCopies(FormStore& program, int parentCopy, int formType, int fieldRow) {
  LineCopies line;
  const FormCopy& parent = program.copies[parentCopy];
  for (int number = 1; number <= program.formTypes[formType].copyCount; ++number) {
    const int index = nthCopyOfType(program, formType, number);
    if (!isCopyIndex(program, index)) break;
    const FormCopy& copy = program.copies[index];
    const bool sameParent =
        copy.parentType == parent.formType && copy.parentCopyNumber == parent.copyNumber;
    const bool sameLine = copy.parentField == fieldRow || copy.secondParentField == fieldRow;
    if (sameParent && sameLine && line.count < MAX_COPIES) {
      line.copies[line.count++] = static_cast<int16_t>(index);
    }
  }
  return line;
}

}  // namespace nytax
