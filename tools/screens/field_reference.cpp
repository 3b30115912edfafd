/*
 * Turns parsed screen sources and the form catalogue into one Markdown document with a table for
 * each page. writeFieldReference picks and orders the forms and hands each page to writePage,
 * which asks fieldCaption for the words beside a field. A caption is made in a fixed order: join
 * the row's texts, drop the leaders, then drop the mark and the label. Catalogue entries are found
 * by type through pointers into the caller's vector, so it must not change during the call.
 */
#include "screens/field_reference.h"

#include <algorithm>
#include <map>
#include <sstream>

#include "screens/pc_characters.h"

namespace nytax::screens {
namespace {

constexpr int FIRST_FORM = 1;
constexpr int LAST_FORM = 13;

std::string trimmed(std::string_view text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return "";
  const size_t last = text.find_last_not_of(' ');
  return std::string(text.substr(first, last - first + 1));
}

// Dot leaders (two or more dots) out, blanks collapsed.
std::string withoutLeaders(std::string_view text) {
  // A single dot stays, as in "No. 5". "Wages ..... C" becomes "Wages C": the dots go, and the
  // blank after them is dropped because `out` already ends in one.
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '.' && i + 1 < text.size() && text[i + 1] == '.') {
      while (i < text.size() && text[i] == '.') ++i;
      // The inner loop stops on the first character after the dots; stepping back lets the loop's
      // own ++i land on it instead of skipping it.
      --i;
      continue;
    }
    if (text[i] == ' ' && !out.empty() && out.back() == ' ') continue;
    out += text[i];
  }
  return trimmed(out);
}

// The "C" of an overridable line stands last before its field; the line label first.
std::string withoutMarkAndLabel(std::string caption, const SourceField& field) {
  if (caption == "C") return "";
  // The mark goes before the label is tested: with label "1a", "1a Wages C" becomes "1a Wages" and
  // then "Wages".
  if (caption.ends_with(" C")) caption = trimmed(caption.substr(0, caption.size() - 2));
  // The blank after the label is part of the test, so label "1" does not eat the start of "10
  // Total".
  if (field.label && caption.starts_with(*field.label + " ")) {
    caption = trimmed(caption.substr(field.label->size()));
  }
  return caption;
}

// The texts of the row between `fromColumn` (exclusive) and `toColumn` (exclusive).
std::string textsBetween(const SourcePage& page, int row, int fromColumn, int toColumn) {
  std::string joined;
  for (const SourceText& text : page.texts) {
    // A text belongs to the gap in which it starts; where it ends is not looked at. Texts are
    // joined in page order, not sorted by column.
    if (text.row != row || text.column <= fromColumn || text.column >= toColumn) continue;
    joined += text.text + " ";
  }
  return joined;
}

// A cell of a Markdown table: the PC characters as UTF-8, a "|" escaped.
std::string markdownCell(const std::string& text) {
  std::string out;
  // Escaping after the conversion works byte by byte, since no byte of a multi-byte UTF-8
  // character equals "|".
  for (char c : pcBytesToUtf8(text)) {
    if (c == '|') out += '\\';
    out += c;
  }
  return out;
}

std::string kindName(char kind) {
  switch (kind) {
    case 'A':
      return "text";
    case 'B':
      return "character";
    case 'Y':
      return "yes/no";
    case 'I':
      return "count";
    case 'N':
      return "number";
    case '%':
      return "percentage";
    case 'Z':
    case '@':
      return "amount, zero shown";
    default:
      return "amount";
  }
}

// Fields of a page in field-row order; the page's texts give their captions.
void writePage(std::ostringstream& out, const SourcePage& page,
               const std::map<int, const CatalogueEntry*>& forms) {
  out << "\n### Page " << page.number << "\n\n"
      << "| Row | Name | Label | Caption | Kind | Width | Computed | Supporting form |\n"
      << "|---:|---|---|---|---|---:|---|---|\n";
  // Pointers are sorted rather than fields, so the page keeps its own order.
  std::vector<const SourceField*> fields;
  for (const SourceField& field : page.fields) fields.push_back(&field);
  std::sort(fields.begin(), fields.end(),
            [](const SourceField* a, const SourceField* b) { return a->index < b->index; });
  for (const SourceField* field : fields) {
    out << "| " << field->index << " | ";
    if (field->name) out << "`" << *field->name << "`";
    out << " | " << markdownCell(field->label.value_or("")) << " | "
        << markdownCell(fieldCaption(page, *field)) << " | " << field->kind << " "
        << kindName(field->kind) << " | " << field->width << " | ";
    if (field->calculated) out << "yes";
    out << " | ";
    // A support type of 0 counts as no supporting form and leaves the cell empty. A type that the
    // catalogue lacks is still written, as a bare number.
    if (field->support && *field->support != 0) {
      const auto form = forms.find(*field->support);
      out << *field->support;
      if (form != forms.end()) out << " " << markdownCell(form->second->baseName);
    }
    out << " |\n";
  }
}

}  // namespace

std::vector<CatalogueEntry> parseCatalogueEntries(std::string_view text) {
  std::vector<CatalogueEntry> entries;
  std::istringstream lines{std::string(text)};
  std::string line;
  // The type is the line's position counted from 0, so an empty line still makes an entry;
  // skipping it would shift the type of every later form.
  for (int type = 0; std::getline(lines, line); ++type) {
    std::erase(line, '\r');
    const size_t comma = line.find(',');
    const size_t next = comma == std::string::npos ? comma : line.find(',', comma + 1);
    CatalogueEntry entry;
    entry.type = type;
    entry.baseName = line.substr(0, comma);
    // For "A,B,C" the commas are at 1 and 3, which gives substr(2, 1) = "B". Without a second
    // comma, `next` is npos and the huge count is cut at the end of the line.
    if (comma != std::string::npos) entry.title = line.substr(comma + 1, next - comma - 1);
    entries.push_back(entry);
  }
  return entries;
}

std::string fieldCaption(const SourcePage& page, const SourceField& field) {
  // Finds the nearest field to the left on the same row; its position in page.fields does not
  // matter.
  const SourceField* before = nullptr;
  for (const SourceField& other : page.fields) {
    if (other.row == field.row && other.column < field.column &&
        (before == nullptr || other.column > before->column)) {
      before = &other;
    }
  }
  const int from = before == nullptr ? 0 : before->column;
  std::string caption = withoutLeaders(textsBetween(page, field.row, from, field.column));
  // With "Interest" in column 5, fields in columns 20 and 60 and only dots between them, the
  // second field also gets "Interest". The recursion ends because each step moves to a field
  // further left.
  if (withoutMarkAndLabel(caption, field).empty() && before != nullptr) {
    caption = fieldCaption(page, *before);
  }
  return withoutMarkAndLabel(caption, field);
}

std::string writeFieldReference(const std::vector<ScreenSource>& sources,
                                const std::vector<CatalogueEntry>& catalogue) {
  std::map<int, const CatalogueEntry*> forms;
  for (const CatalogueEntry& entry : catalogue) forms[entry.type] = &entry;
  std::vector<const ScreenSource*> ordered;
  for (const ScreenSource& source : sources) {
    if (source.formType >= FIRST_FORM && source.formType <= LAST_FORM) ordered.push_back(&source);
  }
  // Sources of the same form type keep the order in which they were given.
  std::stable_sort(
      ordered.begin(), ordered.end(),
      [](const ScreenSource* a, const ScreenSource* b) { return a->formType < b->formType; });
  std::ostringstream out;
  out << "# Field reference\n\n"
         "The pages and field rows of every form, as the shipped screens define them. A "
         "field is named `T:n`: field row n of form type T, the place where its value is "
         "kept. A line's name, and the form's name after its title, are the names the "
         "program's code knows them by. Computed lines are filled in by the program; a "
         "supporting form is opened with F6 on its line.\n";
  for (const ScreenSource* source : ordered) {
    const auto form = forms.find(source->formType);
    out << "\n## Form " << source->formType;
    if (form != forms.end()) {
      out << ": " << markdownCell(form->second->title) << " (" << form->second->baseName << ")";
    }
    if (!source->formName.empty()) out << ", named `" << source->formName << "`";
    out << "\n";
    for (const SourcePage& page : source->pages) writePage(out, page, forms);
  }
  return out.str();
}

}  // namespace nytax::screens
