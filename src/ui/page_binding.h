#pragma once
// A dialog's hold on the fields of a main-screen page: the dialog points their storage at
// its own values and may change their skip flags; when the hold ends the page's fields are
// as they were, so that no field keeps pointing at the dialog's values.
#include <array>
#include <cstddef>
#include <cstdint>

#include "forms/screen_tables.h"

namespace nytax {
struct Program;

// Field `n` of main-screen page `page`, counted from its first field; null beyond its last.
FieldDescriptor* pageField(Program& program, int page, int n);

// Points that field at a variable of `bytes`, made to fit it first; false when the page has
// no such field.
bool bindPageField(Program& program, int page, int n, void* storage, int bytes);
template <typename T, size_t N>
bool bindPageField(Program& program, int page, int n, std::array<T, N>& value) {
  return bindPageField(program, page, n, value.data(), static_cast<int>(N * sizeof(T)));
}
inline bool bindPageField(Program& program, int page, int n, char& value) {
  return bindPageField(program, page, n, &value, 1);
}

// Sets or clears the skip flag of that field, when the page has it.
void setPageFieldSkip(Program& program, int page, int n, bool skip);

class PageBinding {
 public:
  PageBinding(Program& program, int page);
  ~PageBinding();
  PageBinding(const PageBinding&) = delete;
  PageBinding& operator=(const PageBinding&) = delete;

  // Field `n` of the page, counted from its first field; null beyond its last field.
  FieldDescriptor* field(int n);
  // Points field `n` at a variable; a field bigger than the variable is made to fit it.
  template <typename T>
  void bind(int n, T& value) {
    bindPageField(program_, page_, n, value);
  }
  void setSkip(int n, bool skip) { setPageFieldSkip(program_, page_, n, skip); }

 private:
  Program& program_;
  int page_;
  int first_;
  int count_;
  std::array<FieldDescriptor, MENU_FIELD_CAPACITY> saved_;
};

}  // namespace nytax
