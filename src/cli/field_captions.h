#pragma once
// The label and caption of each field of a form as its screen shows them: the screen text of
// its row, as the field reference shows it. Found from the loaded screen tables, each once in
// a run and only when asked for.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "forms/form_type.h"

namespace nytax {
struct FormStore;
}

namespace nytax::cli {

// A line as its screen shows it. The caption is the texts of the field's row between the
// field before it on the row (or the row's start) and the field itself, dot leaders out,
// blanks collapsed, and the "C" of an overridable line after it left out. A caption that
// starts with a line label (a number such as 1 or 67, a letter such as A, or both, such as
// A12 or 7a) has it taken off as the line's label. A field with no text of its own before
// it shows the label and the caption of the field before it on the row.
struct ShownLine {
  std::string label;  // empty when the row shows none
  std::string caption;
};

// Entries of a screen table by their screen row: those of row r are indexes[rowStart[r]] up
// to indexes[rowStart[r + 1]], in table order.
struct RowIndex {
  std::array<uint16_t, 257> rowStart{};
  std::vector<int> indexes;

  std::span<const int> onRow(int row) const {
    return std::span<const int>(indexes).subspan(rowStart[row], rowStart[row + 1] - rowStart[row]);
  }
};

// What is known of one form type's lines: its texts and fields by screen row, and the lines
// found so far, by field row.
struct FormCaptions {
  RowIndex texts;
  RowIndex fields;
  std::vector<std::optional<ShownLine>> lines;
};

class FieldCaptions {
 public:
  // The line of the field at `row` of the form type, found the first time it is asked for.
  // The form type's screen tables must be current.
  const ShownLine& line(FormStore& forms, int formType, int row);

 private:
  std::array<std::unique_ptr<FormCaptions>, FORM_TYPE_COUNT> forms_;
};

}  // namespace nytax::cli
