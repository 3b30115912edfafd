/*
 * Copies the descriptors of one main-screen page on construction and writes them back on
 * destruction; in between, changes go straight into the shared menuFields table.
 */
#include "entry/page_binding.h"

#include "program.h"

namespace nytax {

PageBinding::PageBinding(Program& program, int page) : program_(program) {
  const FormType& mainScreen = program.formTypes[FORM_MAIN_SCREEN];
  first_ = mainScreen.pageFirstField[page];
  const int last = mainScreen.pageLastField[page];
  // First field 5 and last field 9 give 5 fields; a last field before the first gives none.
  count_ = last >= first_ ? last - first_ + 1 : 0;
  for (int n = 0; n < count_; ++n) saved_[n] = program.screens.menuFields[first_ + n];
}

PageBinding::~PageBinding() {
  for (int n = 0; n < count_; ++n) program_.screens.menuFields[first_ + n] = saved_[n];
}

FieldDescriptor* PageBinding::field(int n) {
  if (n < 0 || n >= count_) return nullptr;
  return &program_.screens.menuFields[first_ + n];
}

void PageBinding::bind(int n, void* storage) {
  // An index outside the page changes nothing.
  if (FieldDescriptor* f = field(n)) f->storage = static_cast<uint8_t*>(storage);
}

void PageBinding::setSkip(int n, bool skip) {
  FieldDescriptor* f = field(n);
  if (f == nullptr) return;
  f->kind = static_cast<uint8_t>(skip ? f->kind | FIELD_SKIP : f->kind & ~FIELD_SKIP);
}

}  // namespace nytax
