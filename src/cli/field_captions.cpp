#include "cli/field_captions.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "forms/form_store.h"
#include "forms/screen_text_codes.h"

namespace nytax::cli {
namespace {

std::string trimmed(std::string_view text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return "";
  const size_t last = text.find_last_not_of(' ');
  return std::string(text.substr(first, last - first + 1));
}

// Dot leaders (two or more dots, or a text of dots alone) out, blanks collapsed.
std::string withoutLeaders(std::string_view text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '.' && i + 1 < text.size() && text[i + 1] == '.') {
      while (i + 1 < text.size() && text[i + 1] == '.') ++i;
      continue;
    }
    if (text[i] == ' ' && !out.empty() && out.back() == ' ') continue;
    out += text[i];
  }
  // A single dot standing alone before a field finishes the leaders of the row.
  out = trimmed(out);
  return out == "." ? "" : out;
}

// The "C" that stands left of an overridable line is a mark, not words of the caption.
std::string withoutMark(std::string caption) {
  if (caption == "C") return "";
  if (caption.ends_with(" C")) caption = trimmed(caption.substr(0, caption.size() - 2));
  return caption;
}

bool isAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool isAsciiDigit(char c) { return c >= '0' && c <= '9'; }

// A line label as the forms print them in front of a line: a number (1, 67), a letter (A, a),
// or one letter before or after a number (A12, 7a); at most three characters.
bool isLineLabel(std::string_view word) {
  if (word.empty() || word.size() > 3) return false;
  const auto letters = std::count_if(word.begin(), word.end(), isAsciiLetter);
  const auto digits = std::count_if(word.begin(), word.end(), isAsciiDigit);
  if (letters + digits != static_cast<std::ptrdiff_t>(word.size())) return false;
  if (digits == 0) return letters == 1;
  if (letters == 0) return true;
  return letters == 1 && (isAsciiLetter(word.front()) || isAsciiLetter(word.back()));
}

// The label in front of a row's text taken off it. A label stands apart from the words after
// it by two blanks or more ("A  Filing status"); a number within the words, as a list of
// choices on a row of its own has ("4 head of household"), is no label.
ShownLine splitLabel(const std::string& text) {
  const size_t end = text.find(' ');
  if (end == std::string::npos)
    return isLineLabel(text) ? ShownLine{text, ""} : ShownLine{"", text};
  if (!isLineLabel(text.substr(0, end)) || text.compare(end, 2, "  ") != 0) return {"", text};
  return {text.substr(0, end), trimmed(text.substr(end))};
}

// The fields and texts of one screen page, as indexes into the current tables.
struct PageRange {
  int firstField = 0;
  int lastField = -1;
  int firstText = 0;
  int lastText = -1;
};

// Pages never marked in the file keep zeros, which would claim field 0: the last page that
// holds the field is its own.
PageRange pageOf(const FormType& type, int field, int textCount) {
  for (int page = type.lastPage; page >= 0; --page) {
    if (field < type.pageFirstField[page] || field > type.pageLastField[page]) continue;
    PageRange range{type.pageFirstField[page], type.pageLastField[page], type.pageFirstText[page],
                    type.pageLastText[page]};
    // A page without texts keeps the mark of the page before it.
    const int nextFirst = page < type.lastPage ? type.pageFirstText[page + 1] : textCount;
    if (range.lastText < range.firstText || range.lastText >= nextFirst) range.lastText = -1;
    return range;
  }
  return {};
}

// Finds the lines of the current screen tables of one form type, each once.
class CaptionFinder {
 public:
  CaptionFinder(const ScreenTables& screens, const FormType& type, FormCaptions& known)
      : screens_(screens), type_(type), known_(known) {}

  const ShownLine& line(int index) {
    std::optional<ShownLine>& known = known_.lines[index];
    if (!known) known = find(index);
    return *known;
  }

 private:
  ShownLine find(int index) {
    const PageRange page = pageOf(type_, index, type_.lastText + 1);
    const FieldDescriptor& field = screens_.currentFields[index];
    const int before = fieldBefore(page, index);
    const int from = before < 0 ? 0 : screens_.currentFields[before].column;
    ShownLine shown =
        splitLabel(withoutMark(trimmed(textsBetween(page, field.row, from, field.column))));
    shown.caption = withoutLeaders(shown.caption);
    if (shown.label.empty() && shown.caption.empty() && before >= 0) return line(before);
    return shown;
  }

  int fieldBefore(const PageRange& page, int index) const {
    const FieldDescriptor& field = screens_.currentFields[index];
    int before = -1;
    for (const int other : known_.fieldsOnRow[field.row]) {
      if (other < page.firstField || other > page.lastField) continue;
      const FieldDescriptor& candidate = screens_.currentFields[other];
      if (candidate.column >= field.column) continue;
      if (before < 0 || candidate.column > screens_.currentFields[before].column) before = other;
    }
    return before;
  }

  std::string textsBetween(const PageRange& page, int row, int fromColumn, int toColumn) const {
    std::string joined;
    for (const int index : known_.textsOnRow[row]) {
      if (index < page.firstText || index > page.lastText) continue;
      const ScreenText& text = screens_.currentTexts[index];
      if (text.column <= fromColumn || text.column >= toColumn) continue;
      // Two blanks between texts, as between a label and its words.
      if (text.text != nullptr) joined += decodeScreenText(text.text) + "  ";
    }
    return joined;
  }

  const ScreenTables& screens_;
  const FormType& type_;
  FormCaptions& known_;
};

// The texts and fields of the form by screen row, in table order, so that finding a
// field's caption looks at its own row only.
void indexRows(const ScreenTables& screens, const FormType& type, FormCaptions& known) {
  for (int index = 0; index <= type.lastText; ++index)
    known.textsOnRow[screens.currentTexts[index].row].push_back(index);
  for (int index = 0; index <= type.lastField; ++index)
    known.fieldsOnRow[screens.currentFields[index].row].push_back(index);
  known.lines.resize(static_cast<size_t>(type.lastField + 1));
}

}  // namespace

const ShownLine& FieldCaptions::line(FormStore& forms, int formType, int row) {
  const FormType& type = forms.formTypes[formType];
  std::unique_ptr<FormCaptions>& known = forms_[formType];
  if (!known) {
    known = std::make_unique<FormCaptions>();
    indexRows(forms.screens, type, *known);
  }
  return CaptionFinder(forms.screens, type, *known).line(row);
}

}  // namespace nytax::cli
