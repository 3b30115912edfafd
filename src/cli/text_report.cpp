#include "cli/text_report.h"

#include <cstdio>
#include <cstdlib>

#include "cli/utf8_text.h"
#include "forms/screen_tables.h"

namespace nytax::cli {
namespace {

constexpr int CAPTION_COLUMNS = 44;

std::string quoted(const std::string& text) { return "\"" + utf8FromCp437(text) + "\""; }

std::string withoutTrailingBlanks(std::string text) {
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

// Padded in PC characters, each of which is one column whatever its UTF-8 length.
std::string padded(const std::string& text, size_t columns) {
  return utf8FromCp437(text) + std::string(columns > text.size() ? columns - text.size() : 0, ' ');
}

std::string fieldLine(const FieldReport& field) {
  char row[16];
  std::snprintf(row, sizeof row, "  %4d  ", field.row);
  const std::string line = row + padded(field.label.value_or(""), 5) + "  " +
                           padded(field.caption, CAPTION_COLUMNS) + "  " + valueText(field) +
                           marksText(field);
  return withoutTrailingBlanks(line) + "\n";
}

}  // namespace

std::string twoDecimals(int32_t value) {
  const long long whole = std::llabs(static_cast<long long>(value));
  char text[24];
  std::snprintf(text, sizeof text, "%s%lld.%02lld", value < 0 ? "-" : "", whole / 100, whole % 100);
  return text;
}

std::string valueText(const FieldReport& field) {
  if (!field.numeric) return utf8FromCp437(withoutTrailingBlanks(field.text));
  if (field.kind == 'I' || field.kind == 'N') return std::to_string(field.number);
  return twoDecimals(field.number);
}

std::string marksText(const FieldReport& field) {
  std::string marks;
  if (field.calculated) marks += "  computed";
  if ((field.status & STATUS_OVERRIDE) != 0) marks += "  override";
  if ((field.status & STATUS_COPY_MASK) != 0) {
    marks += "  supported by copy " + std::to_string(field.status & STATUS_COPY_MASK);
  }
  return marks;
}

bool isEmptyLine(const FieldReport& field) {
  if (field.numeric) return field.number == 0;
  // A yes/no line not answered holds the underscore it starts with.
  if (field.kind == 'Y' && field.text == "_") return true;
  // Every line of every copy is asked: a plain look at each byte.
  for (const char c : field.text) {
    if (c != ' ' && c != '\0') return false;
  }
  return true;
}

std::string copyName(const CopyReport& copy) {
  const FormCopy& c = copy.copy;
  std::string text = utf8FromCp437(copy.form) + " copy " + std::to_string(c.copyNumber);
  if (c.parentType != 0) {
    text += "  supports " + utf8FromCp437(copy.parentForm) + " copy " +
            std::to_string(c.parentCopyNumber) + " line " + quoted(storedText(c.lineLabel)) +
            " (row " + std::to_string(c.parentField) + ")";
  }
  return text;
}

std::string resultLine(const ResultTotals& result) {
  std::string text = "TAX = " + twoDecimals(result.tax);
  if (result.refund) text += "  REFUND = " + twoDecimals(*result.refund);
  if (result.balanceDue) text += "  BALANCE DUE = " + twoDecimals(*result.balanceDue);
  return text;
}

void TextReportWriter::begin(const ReturnHeading& heading) {
  out_ << "Return " << utf8FromCp437(heading.name) << "  " << quoted(heading.description);
  if (heading.saved) {
    out_ << "  saved " << utf8FromCp437(heading.saved->date) << " "
         << utf8FromCp437(heading.saved->time);
  }
  out_ << "\n";
}

bool TextReportWriter::shows(const FieldReport& field) const {
  return allLines_ || !isEmptyLine(field);
}

void TextReportWriter::copy(const CopyReport& copy) {
  out_ << "\nCopy " << copy.index << "  " << utf8FromCp437(copy.title) << "  " << copyName(copy);
  const std::string name = storedText(copy.copy.copyName);
  if (name.find_first_not_of(' ') != std::string::npos) out_ << "  " << quoted(name);
  out_ << "\n   Row  Line   " << padded("Caption", CAPTION_COLUMNS) << "  Value\n";
  for (const FieldReport& field : copy.fields) {
    if (shows(field)) out_ << fieldLine(field);
  }
}

void TextReportWriter::end(const ResultTotals& result) {
  out_ << "\n" << resultLine(result) << "\n";
}

}  // namespace nytax::cli
