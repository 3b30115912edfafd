#include "cli/text_report.h"

#include <cstdio>
#include <cstdlib>

#include "cli/return_report.h"
#include "cli/utf8_text.h"
#include "forms/screen_tables.h"

namespace nytax::cli {
namespace {

std::string quoted(const std::string& text) { return "\"" + utf8FromCp437(text) + "\""; }

std::string valueText(const FieldReport& field) {
  if (!field.numeric) return quoted(field.text);
  if (field.kind == 'I' || field.kind == 'N') return std::to_string(field.number);
  return twoDecimals(field.number);
}

std::string marksText(uint8_t status) {
  std::string marks;
  if ((status & STATUS_OVERRIDE) != 0) marks += "  override";
  if ((status & STATUS_COPY_MASK) != 0) {
    marks += "  supported by copy " + std::to_string(status & STATUS_COPY_MASK);
  }
  return marks;
}

std::string formOfType(const ReturnReport& report, int formType) {
  for (const CopyReport& copy : report.copies) {
    if (copy.copy.formType == formType) return copy.form;
  }
  return "form type " + std::to_string(formType);
}

std::string copyHeading(const ReturnReport& report, const CopyReport& copy) {
  const FormCopy& c = copy.copy;
  std::string text = "Copy " + std::to_string(copy.index) + "  " + utf8FromCp437(copy.form) + "  " +
                     utf8FromCp437(copy.title) + "  copy " + std::to_string(c.copyNumber);
  if (c.parentType != 0) {
    text += "  supports " + utf8FromCp437(formOfType(report, c.parentType)) + " copy " +
            std::to_string(c.parentCopyNumber) + " line " + quoted(storedText(c.lineLabel)) +
            " (row " + std::to_string(c.parentField) + ")";
  }
  const std::string name = storedText(c.copyName);
  if (name.find_first_not_of(' ') != std::string::npos) text += "  " + quoted(name);
  return text + "\n";
}

std::string fieldLine(const FieldReport& field) {
  char head[32];
  std::snprintf(head, sizeof head, "  %4d  %-5s  %c     ", field.row,
                field.label ? field.label->c_str() : "", field.kind);
  return utf8FromCp437(head) + valueText(field) + marksText(field.status) + "\n";
}

std::string resultLine(const ResultTotals& result) {
  std::string text = "TAX = " + twoDecimals(result.tax);
  if (result.refund) text += "  REFUND = " + twoDecimals(*result.refund);
  if (result.balanceDue) text += "  BALANCE DUE = " + twoDecimals(*result.balanceDue);
  return text + "\n";
}

}  // namespace

std::string twoDecimals(int32_t value) {
  const long long whole = std::llabs(static_cast<long long>(value));
  char text[24];
  std::snprintf(text, sizeof text, "%s%lld.%02lld", value < 0 ? "-" : "", whole / 100, whole % 100);
  return text;
}

std::string textReport(const ReturnReport& report) {
  std::string text = "Return " + utf8FromCp437(report.name) + "  " + quoted(report.description);
  if (report.saved) {
    text +=
        "  saved " + utf8FromCp437(report.saved->date) + " " + utf8FromCp437(report.saved->time);
  }
  text += "\n";
  for (const CopyReport& copy : report.copies) {
    text += "\n" + copyHeading(report, copy);
    text += "   Row  Label  Kind  Value\n";
    for (const FieldReport& field : copy.fields) text += fieldLine(field);
  }
  return text + "\n" + resultLine(report.result);
}

}  // namespace nytax::cli
