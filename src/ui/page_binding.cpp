/*
 * Lends the fields of a main-screen page to a dialog's own variables. A PageBinding copies the
 * page's descriptors when it is made, the bind and skip calls then change the live ones in
 * menuFields, and the destructor puts the copies back. It must therefore exist before the first
 * change.
 */
#include "ui/page_binding.h"

#include "forms/field_kinds.h"
#include "ui/program.h"

namespace nytax {

namespace {

int fieldCountOf(const FormType& mainScreen, int page) {
  const int first = mainScreen.pageFirstField[page];
  const int last = mainScreen.pageLastField[page];
  return last >= first ? last - first + 1 : 0;
}

}  // namespace

FieldDescriptor* pageField(Program& program, int page, int n) {
  const FormType& mainScreen = program.formTypes[FORM_MAIN_SCREEN];
  if (n < 0 || n >= fieldCountOf(mainScreen, page)) return nullptr;
  return &program.screens.menuFields[mainScreen.pageFirstField[page] + n];
}

// Only the pointer is kept, so the variable must live as long as the field points at it.
bool bindPageField(Program& program, int page, int n, void* storage, int bytes) {
  FieldDescriptor* field = pageField(program, page, n);
  if (field == nullptr) return false;
  fitFieldToStorage(*field, bytes);
  field->storage = static_cast<uint8_t*>(storage);
  return true;
}

void setPageFieldSkip(Program& program, int page, int n, bool skip) {
  FieldDescriptor* field = pageField(program, page, n);
  if (field == nullptr) return;
  // Only the skip bit changes; the other bits of kind stay as they were.
  field->kind = static_cast<uint8_t>(skip ? field->kind | FIELD_SKIP : field->kind & ~FIELD_SKIP);
}

PageBinding::PageBinding(Program& program, int page) : program_(program), page_(page) {
  const FormType& mainScreen = program.formTypes[FORM_MAIN_SCREEN];
  first_ = mainScreen.pageFirstField[page];
  count_ = fieldCountOf(mainScreen, page);
  // Whole descriptors are copied, so a fitted size is undone along with the storage pointer and
  // the skip flag.
  for (int n = 0; n < count_; ++n) saved_[n] = program.screens.menuFields[first_ + n];
}

PageBinding::~PageBinding() {
  for (int n = 0; n < count_; ++n) program_.screens.menuFields[first_ + n] = saved_[n];
}

FieldDescriptor* PageBinding::field(int n) { return pageField(program_, page_, n); }

}  // namespace nytax
