#include "scenarios/scenario_names.h"

#include <optional>
#include <vector>

#include "forms/form_lines.h"

namespace nytax::samples {
namespace {

// Field rows are stored in a byte.
constexpr int LAST_ROW = 254;

std::optional<int> rowNamed(int formType, const std::string& name) {
  for (int row = 0; row <= LAST_ROW; ++row) {
    const char* rowName = lineName(formType, row);
    if (rowName != nullptr && name == rowName) return row;
  }
  return std::nullopt;
}

// The row of the line `text` of the form: its name, or the row of a line with none.
int rowOf(const SourceText& source, const SourceLine& line, int formType, const std::string& text) {
  if (const auto row = rowNamed(formType, text)) return *row;
  const auto row = wholeNumber(text, 0, LAST_ROW);
  const std::string form = "form " + std::to_string(formType);
  if (!row) source.fail(line, form + " has no line named \"" + text + "\"");
  if (const char* name = lineName(formType, *row)) {
    source.fail(line, "row " + text + " of " + form + " is named: write " + name);
  }
  return *row;
}

// The form type of a form or supporting line, or nothing when it is not written as one
// (the return's own reading reports that).
std::optional<int> blockType(const SourceLine& line) {
  return line.words.size() >= 2 ? wholeNumber(line.words[1].text, 0, 14) : std::nullopt;
}

bool isHeader(const std::string& directive) {
  return directive == "description" || directive == "saved";
}

}  // namespace

FieldReference namedLine(const SourceText& source, const SourceLine& line,
                         const std::string& text) {
  const size_t colon = text.find(':');
  const auto formType =
      colon == std::string::npos ? std::nullopt : wholeNumber(text.substr(0, colon), 0, 14);
  if (!formType) {
    source.fail(line, "\"" + text + "\" is not a line such as 1:total_taxes");
  }
  return FieldReference{*formType, rowOf(source, line, *formType, text.substr(colon + 1))};
}

std::string lineText(const FieldReference& field) {
  const char* name = lineName(field.formType, field.row);
  return std::to_string(field.formType) + ":" +
         (name != nullptr ? std::string(name) : std::to_string(field.row));
}

SourceText withRowNumbers(SourceText text) {
  std::optional<int> formType;
  for (SourceLine& line : text.lines) {
    std::vector<SourceWord>& words = line.words;
    const std::string& directive = words[0].text;
    if (directive == "form" || directive == "supporting") {
      formType = blockType(line);
      if (directive == "supporting" && words.size() == 4) {
        const FieldReference parent = namedLine(text, line, words[3].text);
        words[3].text = std::to_string(parent.formType) + ":" + std::to_string(parent.row);
      }
    } else if (formType && !isHeader(directive)) {
      words[0].text = std::to_string(rowOf(text, line, *formType, directive));
    }
  }
  return text;
}

}  // namespace nytax::samples
