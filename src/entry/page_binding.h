#pragma once
// A dialog's hold on the fields of a main-screen page: the dialog points their storage at
// its own values and may change their skip flags; when the hold ends the page's fields are
// as they were, so that no field keeps pointing at the dialog's values.
#include <array>
#include <cstdint>

#include "forms/screen_tables.h"

namespace nytax {
struct Program;

class PageBinding {
 public:
  PageBinding(Program& program, int page);
  ~PageBinding();
  PageBinding(const PageBinding&) = delete;
  PageBinding& operator=(const PageBinding&) = delete;

  // Field `n` of the page, counted from its first field; null beyond its last field.
  FieldDescriptor* field(int n);
  void bind(int n, void* storage);
  void setSkip(int n, bool skip);

 private:
  Program& program_;
  int first_;
  int count_;
  std::array<FieldDescriptor, MENU_FIELD_CAPACITY> saved_;
};

}  // namespace nytax
