#include <string>

#include "forms/form_copies.h"
#include "forms/form_fields.h"
#include "forms/form_store.h"
#include "forms/screen_definition.h"

namespace nytax {
namespace {

constexpr int HEADING_ROW = 0;  // T7:0, shared by the three pages of a statement

}  // namespace

// A statement's heading names the form and line it supports. It is written into the
// statement's data, which the opened copy has in the paged area; a heading longer than the
// row's room is cut.
void setStatementHeading(FormStore& forms, int copyIndex) {
  const FormCopy& copy = forms.copies[copyIndex];
  const char* title = forms.formTypes[copy.parentType].title;
  std::string heading = title ? title : "";
  heading += " Line ";
  heading += copy.lineLabel.data();
  selectFormType(forms, FORM_STATEMENT);
  writeText(forms, FORM_STATEMENT, HEADING_ROW, heading);
}

}  // namespace nytax
