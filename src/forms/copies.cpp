// The copies of the open return: forgetting them, blanking a copy, and bringing one copy
// of a multi-copy type into the type's data area.
#include <cstring>

#include "forms/data_areas.h"
#include "forms/field_kinds.h"
#include "forms/field_value.h"
#include "forms/form_copies.h"
#include "forms/form_lines.h"
#include "forms/form_store.h"
#include "forms/screen_definition.h"

namespace nytax {
namespace {

constexpr int STATEMENT_TITLE_OFFSET = 41;  // T7:2, the statement's own title

// Nothing of an earlier return is carried into the next one; the earnings entries of the
// copy numbers forms 5 and 6 can have are blank codes with no tax.
void clearCarryBlock(FormStore& forms) {
  forms.carry.bytes.fill(0);
  for (int n = 1; n <= forms.formTypes[lines::nyc203::TYPE].maxCopies; ++n) {
    forms.carry.setCityEarningsCode(n, ' ');
  }
  for (int n = 1; n <= forms.formTypes[lines::y203::TYPE].maxCopies; ++n) {
    forms.carry.setYonkersEarningsCode(n, ' ');
  }
}

bool isCopyIndex(const FormStore& forms, int index) {
  return index >= 0 && index <= forms.copies.lastCopyIndex && index < MAX_COPIES;
}

}  // namespace

void resetCopyCounts(FormStore& forms) {
  for (int t = 1; t < FORM_TYPE_COUNT; ++t) {
    FormType& type = forms.formTypes[t];
    type.copyCount = 0;
    type.firstCopy = 0;
    type.lastCopy = 0;
    type.residentCopy = 0;
  }
}

void clearReturn(FormStore& forms) {
  resetCopyCounts(forms);
  // Without a main form in entry 0 there is no return to go back to.
  forms.copies[0] = FormCopy{};
  forms.unsavedChanges = false;
  clearCarryBlock(forms);
  forms.returnName.fill(0);
  std::memset(forms.returnName.data(), ' ', 8);
  forms.returnDescription.fill(0);
  std::memset(forms.returnDescription.data(), ' ', 25);
}

// Only while the type's own tables are resident: their fields' storage lies in the type's
// data area, where another form's fields would not.
void initCopyData(FormStore& forms, int formType) {
  ScreenTables& tables = forms.screens;
  if (formType == FORM_MAIN_SCREEN || tables.screenTablesType != formType) return;
  const FormType& type = forms.formTypes[formType];
  // The two main forms share the resident area but not every place in it: a place only
  // the other form uses must not keep a value from an earlier return.
  if (isMainForm(formType)) forms.data.resident.fill(0);
  uint8_t* status = fieldStatusOf(forms, formType);
  for (int i = 0; i <= type.lastField; ++i) {
    status[i] = 0;
    blankField(tables.formFields[i]);
  }
  if (isMainForm(formType)) forms.data.resident[FILING_STATUS_OFFSET] = '1';
}

// Both transfers are made even when the first fails, so the requested copy becomes the
// resident one; the result is true only when every transfer succeeded.
bool switchResidentCopy(FormStore& forms, int formType, int copyIndex) {
  FormType& type = forms.formTypes[formType];
  if (type.maxCopies <= 1 || type.residentCopy == 0) {
    type.residentCopy = static_cast<uint8_t>(copyIndex);
    return true;
  }
  if (type.residentCopy == copyIndex) return true;
  bool result = writeCopyToWorkFile(forms, type.residentCopy);
  if (forms.copies[copyIndex].workOffset == -1) {
    initCopyData(forms, formType);
  } else if (!readCopyFromWorkFile(forms, copyIndex)) {
    result = false;
  }
  type.residentCopy = static_cast<uint8_t>(copyIndex);
  return result;
}

void restoreCurrentCopy(FormStore& forms, int formType, int copyIndex) {
  if (formType == FORM_MAIN_SCREEN) return;
  loadScreenDefinition(forms, formType);
  switchResidentCopy(forms, formType, copyIndex);
}

int nthCopyOfType(FormStore& forms, int formType, int n) {
  if (isMainForm(formType)) return 0;
  const FormType& type = forms.formTypes[formType];
  if (type.copyCount == 0) return -1;
  int index = type.firstCopy;
  for (int step = 1; step < n; ++step) {
    index = forms.copies[index].nextCopy;
    if (!isCopyIndex(forms, index)) return -1;
  }
  return index;
}

void onLeaveCopy(FormStore& forms, int formType, int copyIndex) {
  if (forms.formTypes[formType].maxCopies <= 1) return;
  FormCopy& copy = forms.copies[copyIndex];
  if (copy.formType != FORM_STATEMENT) return;
  const uint8_t* title = forms.data.paged.data() + STATEMENT_TITLE_OFFSET;
  const size_t name = copy.copyName.size() - 1;
  const void* end = std::memchr(title, 0, name);
  const size_t length = end ? static_cast<const uint8_t*>(end) - title : name;
  std::memset(copy.copyName.data(), ' ', name);
  std::memcpy(copy.copyName.data(), title, length);
  copy.copyName[name] = 0;
}

void onEnterCopy(FormStore& forms, int formType, int copyIndex) {
  if (formType == FORM_STATEMENT) setStatementHeading(forms, copyIndex);
}

void appendChild(FormStore& forms, int firstChild) {
  const int newest = forms.copies.lastCopyIndex;
  int last = firstChild;
  // A sibling list is never longer than the table; the bound keeps a damaged link from
  // looping for ever.
  for (int step = 0; step < MAX_COPIES; ++step) {
    const int next = forms.copies[last].nextSibling;
    if (next < 0 || next > forms.copies.lastCopyIndex || next >= MAX_COPIES || next == newest) {
      break;
    }
    last = next;
  }
  forms.copies[last].nextSibling = static_cast<int16_t>(newest);
  forms.copies[newest].prevSibling = static_cast<int16_t>(last);
}

}  // namespace nytax
