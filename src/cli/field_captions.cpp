#include "cli/field_captions.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "forms/form_store.h"
#include "forms/screen_text_codes.h"

namespace nytax::cli {
namespace {

// A caption is found by cutting one text of a row down: the pieces are views of it, and only
// the caption found is a text of its own.
std::string_view trimmed(std::string_view text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  const size_t last = text.find_last_not_of(' ');
  return text.substr(first, last - first + 1);
}

// Dot leaders (two or more dots, or a text of dots alone) out, blanks collapsed.
std::string withoutLeaders(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '.' && i + 1 < text.size() && text[i + 1] == '.') {
      while (i + 1 < text.size() && text[i + 1] == '.') ++i;
      continue;
    }
    if (text[i] == ' ' && !out.empty() && out.back() == ' ') continue;
    out += text[i];
  }
  // A single dot standing alone before a field finishes the leaders of the row.
  const size_t first = out.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  out.erase(out.find_last_not_of(' ') + 1);
  out.erase(0, first);
  return out == "." ? "" : out;
}

// The "C" that stands left of an overridable line is a mark, not words of the caption.
std::string_view withoutMark(std::string_view caption) {
  if (caption == "C") return {};
  if (caption.ends_with(" C")) return trimmed(caption.substr(0, caption.size() - 2));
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

struct SplitLine {
  std::string_view label;
  std::string_view caption;
};

// The label in front of a row's text taken off it. A label stands apart from the words after
// it by two blanks or more ("A  Filing status"); a number within the words, as a list of
// choices on a row of its own has ("4 head of household"), is no label.
SplitLine splitLabel(std::string_view text) {
  const size_t end = text.find(' ');
  if (end == std::string_view::npos) {
    return isLineLabel(text) ? SplitLine{text, {}} : SplitLine{{}, text};
  }
  if (!isLineLabel(text.substr(0, end)) || text.compare(end, 2, "  ") != 0) return {{}, text};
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
    std::string joined;
    appendTextsBetween(page, field.row, from, field.column, joined);
    const SplitLine split = splitLabel(withoutMark(trimmed(joined)));
    ShownLine shown{std::string(split.label), withoutLeaders(split.caption)};
    if (shown.label.empty() && shown.caption.empty() && before >= 0) return line(before);
    return shown;
  }

  int fieldBefore(const PageRange& page, int index) const {
    const FieldDescriptor& field = screens_.currentFields[index];
    int before = -1;
    for (const int other : known_.fields.onRow(field.row)) {
      if (other < page.firstField || other > page.lastField) continue;
      const FieldDescriptor& candidate = screens_.currentFields[other];
      if (candidate.column >= field.column) continue;
      if (before < 0 || candidate.column > screens_.currentFields[before].column) before = other;
    }
    return before;
  }

  void appendTextsBetween(const PageRange& page, int row, int fromColumn, int toColumn,
                          std::string& joined) const {
    for (const int index : known_.texts.onRow(row)) {
      if (index < page.firstText || index > page.lastText) continue;
      const ScreenText& text = screens_.currentTexts[index];
      if (text.column <= fromColumn || text.column >= toColumn) continue;
      // Two blanks between texts, as between a label and its words.
      if (text.text != nullptr) {
        appendDecodedScreenText(joined, text.text);
        joined += "  ";
      }
    }
  }

  const ScreenTables& screens_;
  const FormType& type_;
  FormCaptions& known_;
};

// The entries 0 to `last` of a table by their screen row, in table order.
template <typename Entry>
void indexByRow(const Entry* entries, int last, RowIndex& index) {
  for (int i = 0; i <= last; ++i) ++index.rowStart[entries[i].row + 1];
  for (size_t row = 1; row < index.rowStart.size(); ++row) {
    index.rowStart[row] += index.rowStart[row - 1];
  }
  index.indexes.resize(last < 0 ? 0 : static_cast<size_t>(last) + 1);
  std::array<uint16_t, 256> next{};
  std::copy_n(index.rowStart.begin(), next.size(), next.begin());
  for (int i = 0; i <= last; ++i) index.indexes[next[entries[i].row]++] = i;
}

// The texts and fields of the form by screen row, so that finding a field's caption looks
// at its own row only.
void indexRows(const ScreenTables& screens, const FormType& type, FormCaptions& known) {
  indexByRow(screens.currentTexts, type.lastText, known.texts);
  indexByRow(screens.currentFields, type.lastField, known.fields);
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
