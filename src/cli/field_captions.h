#pragma once
// The caption of each field of a form: the screen text of its row, as the field reference
// shows it. Found from the loaded screen tables, each once in a run and only when asked
// for.
#include <array>
#include <memory>
#include <optional>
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
// What is known of one form type's captions: its texts and fields by screen row, and the
// captions found so far, by field row.
struct FormCaptions {
  std::array<std::vector<int>, 256> textsOnRow;
  std::array<std::vector<int>, 256> fieldsOnRow;
  std::vector<std::optional<std::string>> captions;
};

class FieldCaptions {
 public:
  // The caption of the field at `row` of the form type, found the first time it is asked
  // for. The form type's screen tables must be current.
  const std::string& caption(FormStore& program, int formType, int row);

 private:
  std::array<std::unique_ptr<FormCaptions>, FORM_TYPE_COUNT> forms_;
};

}  // namespace nytax::cli
