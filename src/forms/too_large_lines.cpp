/*
 * Records which form lines overflowed during a recalculation and words them for display. A
 * past-range step only raises a pending flag; the next line written, or the end of the copy, takes
 * the flag and is listed once. The naming functions look the recorded indexes up in the form
 * store, so an entry can be named only while they still match it.
 */
#include "forms/too_large_lines.h"

#include <algorithm>
#include <cctype>

#include "forms/form_lines.h"
#include "forms/form_store.h"
#include "forms/line_label.h"

namespace nytax {

void TooLargeLines::clear() {
  pending_ = false;
  lines_.clear();
}

void TooLargeLines::noteWritten(int formType, int copyIndex, int row) {
  if (!pending_) return;
  // Lowered even when the line is already listed, so one overflow is not charged to lines written
  // later.
  pending_ = false;
  const TooLargeLine line{formType, copyIndex, row};
  if (std::find(lines_.begin(), lines_.end(), line) == lines_.end()) lines_.push_back(line);
}

namespace {

std::string formNameOf(const FormStore& forms, const TooLargeLine& line) {
  const char* fileName = forms.formTypes[line.formType].fileName;
  std::string name = fileName != nullptr ? fileName : "form " + std::to_string(line.formType);
  if (!isMainForm(line.formType)) {
    name += " copy " + std::to_string(forms.copies[line.copyIndex].copyNumber);
  }
  return name;
}

// "line 17", else the line's name or row; empty for a whole copy.
std::string lineOf(FormStore& forms, const TooLargeLine& line) {
  if (line.row == NO_LINE) return "";
  const std::string label = lineLabelOf(forms, line.formType, line.row);
  if (!label.empty()) return "line " + label;
  if (const char* name = lineName(line.formType, line.row)) return std::string("line ") + name;
  return "row:" + std::to_string(line.row);
}

}  // namespace

std::string lineReportName(FormStore& forms, const TooLargeLine& line) {
  const std::string form = formNameOf(forms, line);
  const std::string row = lineOf(forms, line);
  return row.empty() ? form : form + " " + row;
}

std::string lineScreenName(FormStore& forms, const TooLargeLine& line, int shownCopy) {
  std::string row = lineOf(forms, line);
  // A whole copy has no row text and takes the full name even when it is shown, so row[0] below is
  // a real character.
  if (line.copyIndex != shownCopy || row.empty()) return lineReportName(forms, line);
  row[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(row[0])));
  return row;
}

}  // namespace nytax
