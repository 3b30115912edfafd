#include "layouts/field_references.h"

#include "screens/source_words.h"

namespace nytax::layouts {
namespace {

constexpr int LAST_ROW = 255;

// A field is named by its row; the screen sources do not name their lines yet, so a word
// that is no number names no field.
std::optional<int> rowOf(const LayoutItem& item, const LayoutSource& source, const LayoutForm& form,
                         std::string& error) {
  const auto row = screens::parseNumber(item.reference, 0, LAST_ROW);
  if (!row) {
    error = "\"" + item.reference + "\" names no field of form " + source.form +
            ": a field is named by its row number";
    return std::nullopt;
  }
  if (!form.rows.contains(*row)) {
    const int last = form.rows.empty() ? -1 : form.rows.rbegin()->first;
    error = "form " + source.form + " has no field row " + std::to_string(*row) +
            " (its rows are 0 to " + std::to_string(last) + ")";
    return std::nullopt;
  }
  return row;
}

}  // namespace

std::vector<Diagnostic> resolveFieldReferences(LayoutSource& source, const LayoutForm& form) {
  std::vector<Diagnostic> errors;
  for (LayoutSection& section : source.sections) {
    for (LayoutPage& page : section.pages) {
      for (LayoutLine& line : page.lines) {
        for (LayoutItem& item : line.items) {
          if (item.kind != ItemKind::FIELD && item.kind != ItemKind::BOX) continue;
          std::string error;
          const auto row = rowOf(item, source, form, error);
          if (row) {
            item.number = *row;
          } else {
            item.number = -1;  // the checks pass over it
            errors.push_back({source.file, item.line, error});
          }
        }
      }
    }
  }
  return errors;
}

}  // namespace nytax::layouts
