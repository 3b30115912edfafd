/*
 * Creates supporting copies for a field of a parent form and finds the copies that belong to such
 * a field. createSupportingCopy runs its checks first and changes the tables only when they pass.
 * It then fills the new entry, links it to its parent and the parent's field, and chains it to the
 * other copies of its type. collectLineCopies reads the parent links back from the same entries.
 */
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

bool screenFileOpens(FormStore& forms, int formType) {
  const char* name = forms.formTypes[formType].fileName;
  // A type without a screen file name is unavailable, and no path is built for it.
  if (name == nullptr || *name == '\0') return false;
  int handle = -1;
  if (forms.files().openDataFile(buildPath("", name, ".S89"), handle) != platform::DOS_OK) {
    return false;
  }
  forms.files().close(handle);
  return true;
}

// The checks before a copy is created, in their order; each failing check replaces the
// message of an earlier one. 0 when all pass.
int failingCheck(FormStore& forms, int formType, int parentCopy) {
  const FormType& type = forms.formTypes[formType];
  // The last failing check wins: a type whose screen file is absent and whose copies are used up
  // reports MESSAGE_MAX_COPIES.
  int message = 0;
  if (!screenFileOpens(forms, formType)) message = MESSAGE_SCREEN_NOT_AVAILABLE;
  // The disk check applies just to types that allow more than one copy.
  if (type.maxCopies > 1 && freeDiskSpace(forms, forms.options.workDrive) < WORK_SPACE_RESERVE) {
    message = MESSAGE_NO_WORK_SPACE;
  }
  if (forms.copies.lastCopyIndex >= LAST_COPY_INDEX) message = MESSAGE_NO_MORE_FORMS;
  if (forms.copies[parentCopy].depth >= MAX_CHAIN_DEPTH) message = MESSAGE_CHAIN_TOO_DEEP;
  // A single-copy type has one set of values, and the carried results of the earnings
  // taxes have room for as many copies as the type allows.
  if (type.copyCount >= type.maxCopies) message = MESSAGE_MAX_COPIES;
  return message;
}

void fillCopy(FormStore& forms, int n, int formType, int parentCopy, int fieldRow) {
  FormType& type = forms.formTypes[formType];
  const FormCopy& parent = forms.copies[parentCopy];
  FormCopy& copy = forms.copies[n];
  copy = FormCopy{};
  copy.formType = static_cast<uint8_t>(formType);
  type.copyCount = static_cast<uint8_t>(type.copyCount + 1);
  // Taken after the count was raised, so copies of a type are numbered from 1.
  copy.copyNumber = type.copyCount;
  copy.parentType = parent.formType;
  copy.parentCopyNumber = parent.copyNumber;
  copy.parentField = static_cast<uint8_t>(fieldRow);
  copy.secondParentField = static_cast<uint8_t>(fieldRow);
  copy.lineLabel.fill(0);
  if (const char* label = forms.screens.currentFields[fieldRow].lineLabel) {
    // The array was zeroed and its last place is left out, so a long label is cut but still
    // terminated.
    std::strncpy(copy.lineLabel.data(), label, copy.lineLabel.size() - 1);
  }
  // A copy that points to itself ends its type's chain; chainIntoType redirects the previous last
  // copy.
  copy.nextCopy = static_cast<int16_t>(n);
  copy.depth = static_cast<uint8_t>(parent.depth + 1);
  std::memset(copy.copyName.data(), ' ', copy.copyName.size() - 1);
  copy.copyName.back() = 0;
  copy.firstChild = -1;
  copy.prevSibling = -1;
  copy.nextSibling = -1;
  copy.workOffset = -1;
}

void chainIntoType(FormStore& forms, int n, int formType) {
  FormType& type = forms.formTypes[formType];
  // Index 0 can stand for "none" because new copies get indexes from 1 up. If a type's first copy
  // is 3 and its next is 7, copy 3 then points to 7, firstCopy stays 3 and lastCopy becomes 7.
  if (type.lastCopy != 0) forms.copies[type.lastCopy].nextCopy = static_cast<int16_t>(n);
  if (forms.copies[n].copyNumber == 1) type.firstCopy = static_cast<uint8_t>(n);
  type.lastCopy = static_cast<uint8_t>(n);
}

bool isCopyIndex(const FormStore& forms, int index) {
  return index >= 0 && index <= forms.copies.lastCopyIndex && index < MAX_COPIES;
}

}  // namespace

int createSupportingCopy(FormStore& forms, int formType, int parentCopy, int fieldRow) {
  if (const int message = failingCheck(forms, formType, parentCopy)) {
    forms.notices->showMessage(message);
    return -1;
  }
  // fieldRow counts rows of the parent's form, so that type must be current before fillCopy reads
  // the row's label and before the row's status is changed.
  selectFormType(forms, forms.copies[parentCopy].formType);
  const int n = ++forms.copies.lastCopyIndex;
  forms.unsavedChanges = true;
  fillCopy(forms, n, formType, parentCopy, fieldRow);
  FormCopy& parent = forms.copies[parentCopy];
  // The first child is entered in the parent directly; later ones go through appendChild, and
  // firstChild keeps its value here.
  if (parent.firstChild == -1) {
    parent.firstChild = static_cast<int16_t>(n);
  } else {
    appendChild(forms, parent.firstChild);
  }
  uint8_t& status = forms.screens.currentFieldStatus[fieldRow];
  // The override bit survives and the rest is replaced by the new index, so the field refers to
  // its newest copy: after copies 4 and 9 it holds 9.
  status = static_cast<uint8_t>((status & STATUS_OVERRIDE) | n);
  chainIntoType(forms, n, formType);
  return n;
}

// Goes through the type's copies by number, so the result is in copy-number order. The parent is
// matched by form type and copy number, not by its index.
LineCopies collectLineCopies(FormStore& forms, int parentCopy, int formType, int fieldRow) {
  LineCopies line;
  const FormCopy& parent = forms.copies[parentCopy];
  for (int number = 1; number <= forms.formTypes[formType].copyCount; ++number) {
    const int index = nthCopyOfType(forms, formType, number);
    // An index outside the used entries ends the search before it can be used to read the array.
    if (!isCopyIndex(forms, index)) break;
    const FormCopy& copy = forms.copies[index];
    const bool sameParent =
        copy.parentType == parent.formType && copy.parentCopyNumber == parent.copyNumber;
    // fillCopy stores the same row in both fields; the single test still counts such a copy once.
    const bool sameLine = copy.parentField == fieldRow || copy.secondParentField == fieldRow;
    if (sameParent && sameLine && line.count < MAX_COPIES) {
      line.copies[line.count++] = static_cast<int16_t>(index);
    }
  }
  return line;
}

}  // namespace nytax
