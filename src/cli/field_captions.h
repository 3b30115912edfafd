#pragma once
// The caption of each field of a form: the screen text of its row, as the field reference
// shows it. Found from the loaded screen tables, once for each form type of a run.
#include <array>
#include <string>
#include <vector>

#include "forms/form_type.h"

namespace nytax {
struct FormStore;
}

namespace nytax::cli {

// The texts of the field's row between the field before it on the row (or the row's start)
// and the field itself, dot leaders out, blanks collapsed, the line label in front and the
// "C" of an overridable line after left out. A field with no text of its own before it
// takes the caption of the field before it on the row.
class FieldCaptions {
 public:
  // The captions of the current form type's fields, by field row; computed the first time
  // a form type is asked for. The form type's screen tables must be current.
  const std::vector<std::string>& of(FormStore& program, int formType);

 private:
  std::array<std::vector<std::string>, FORM_TYPE_COUNT> captions_;
  std::array<bool, FORM_TYPE_COUNT> known_{};
};

}  // namespace nytax::cli
