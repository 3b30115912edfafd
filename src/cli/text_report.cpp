#include "cli/text_report.h"

#include <charconv>
#include <cstdlib>
#include <string_view>

#include "forms/screen_tables.h"
#include "platform/cp437_text.h"

namespace nytax::cli {
namespace {

constexpr int CAPTION_COLUMNS = 44;
constexpr int ROW_COLUMNS = 4;
constexpr int LABEL_COLUMNS = 5;

std::string quoted(const std::string& text) {
  std::string out = "\"";
  platform::appendUtf8FromCp437(out, text);
  out += '"';
  return out;
}

std::string_view withoutTrailingBlanks(std::string_view text) {
  return text.substr(0, text.find_last_not_of(' ') + 1);
}

// A copy of a large return has a hundred lines or more, each made of a dozen pieces: they are
// added to the end of one text, which keeps its room from copy to copy, rather than made as
// texts of their own.
void appendNumber(std::string& out, long long value) {
  char digits[24];
  const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  out.append(digits, end);
}

// The number right-aligned in `columns`, or whole where it is wider.
void appendRightAligned(std::string& out, long long value, size_t columns) {
  char digits[24];
  const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  const auto width = static_cast<size_t>(end - digits);
  if (columns > width) out.append(columns - width, ' ');
  out.append(digits, end);
}

// Padded in PC characters, each of which is one column whatever its UTF-8 length.
void appendPadded(std::string& out, std::string_view text, size_t columns) {
  platform::appendUtf8FromCp437(out, text);
  if (columns > text.size()) out.append(columns - text.size(), ' ');
}

void appendTwoDecimals(std::string& out, int32_t value) {
  const long long whole = std::llabs(static_cast<long long>(value));
  if (value < 0) out += '-';
  appendNumber(out, whole / 100);
  const auto cents = static_cast<int>(whole % 100);
  out += '.';
  out += static_cast<char>('0' + cents / 10);
  out += static_cast<char>('0' + cents % 10);
}

void appendValueText(std::string& out, const FieldReport& field) {
  if (!field.numeric) {
    platform::appendUtf8FromCp437(out, withoutTrailingBlanks(field.text));
  } else if (field.kind == 'I' || field.kind == 'N') {
    appendNumber(out, field.number);
  } else {
    appendTwoDecimals(out, field.number);
  }
}

// "computed", "override", "supported by copy N", two blanks before each.
void appendMarks(std::string& out, const FieldReport& field) {
  if (field.calculated) out += "  computed";
  if ((field.status & STATUS_OVERRIDE) != 0) out += "  override";
  if ((field.status & STATUS_COPY_MASK) != 0) {
    out += "  supported by copy ";
    appendNumber(out, field.status & STATUS_COPY_MASK);
  }
}

// The row, the label, the caption, the value and the marks, without blanks at the end.
void appendFieldLine(std::string& out, const FieldReport& field) {
  const size_t start = out.size();
  out += "  ";
  appendRightAligned(out, field.row, ROW_COLUMNS);
  out += "  ";
  appendPadded(out, field.label ? std::string_view(*field.label) : std::string_view(),
               LABEL_COLUMNS);
  out += "  ";
  appendPadded(out, field.caption, CAPTION_COLUMNS);
  out += "  ";
  appendValueText(out, field);
  appendMarks(out, field);
  size_t end = out.size();
  while (end > start && out[end - 1] == ' ') --end;
  out.resize(end);
  out += '\n';
}

}  // namespace

std::string twoDecimals(int32_t value) {
  std::string text;
  appendTwoDecimals(text, value);
  return text;
}

std::string valueText(const FieldReport& field) {
  std::string text;
  appendValueText(text, field);
  return text;
}

bool isEmptyLine(const FieldReport& field) {
  if (field.numeric) return field.number == 0;
  // A yes/no line not answered holds the underscore it starts with.
  if (field.kind == 'Y' && field.text == "_") return true;
  // Every line of every copy is asked: a plain look at each byte. A blank and a zero byte
  // differ from each other only in bit 0x20, and from every other byte elsewhere.
  unsigned char other = 0;
  for (const char c : field.text) other |= static_cast<unsigned char>(c) & 0xDF;
  return other == 0;
}

std::string copyName(const CopyReport& copy) {
  const FormCopy& c = copy.copy;
  std::string text = platform::utf8FromCp437(copy.form) + " copy " + std::to_string(c.copyNumber);
  if (c.parentType != 0) {
    text += "  supports " + platform::utf8FromCp437(copy.parentForm) + " copy " +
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
  out_ << "Return " << platform::utf8FromCp437(heading.name) << "  " << quoted(heading.description);
  if (heading.saved) {
    out_ << "  saved " << platform::utf8FromCp437(heading.saved->date) << " "
         << platform::utf8FromCp437(heading.saved->time);
  }
  out_ << "\n";
}

bool TextReportWriter::shows(const FieldReport& field) const {
  return allLines_ || !isEmptyLine(field);
}

// The copy's block is made whole, then written at once.
void TextReportWriter::copy(const CopyReport& copy) {
  block_.clear();
  block_ += "\nCopy ";
  appendNumber(block_, copy.index);
  block_ += "  ";
  platform::appendUtf8FromCp437(block_, copy.title);
  block_ += "  ";
  block_ += copyName(copy);
  const std::string name = storedText(copy.copy.copyName);
  if (name.find_first_not_of(' ') != std::string::npos) {
    block_ += "  ";
    block_ += quoted(name);
  }
  block_ += "\n   Row  Line   ";
  appendPadded(block_, "Caption", CAPTION_COLUMNS);
  block_ += "  Value\n";
  for (const FieldReport& field : copy.fields) {
    if (shows(field)) appendFieldLine(block_, field);
  }
  out_.write(block_.data(), static_cast<std::streamsize>(block_.size()));
}

void TextReportWriter::end(const ResultTotals& result) {
  out_ << "\n" << resultLine(result) << "\n";
}

}  // namespace nytax::cli
