#pragma once
// The open return as a subcommand shows it: every copy in table order with every field row
// of its form, the carry block and the totals of the result line. Texts are kept as the
// PC bytes they are stored as; the writers convert them.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/money.h"
#include "forms/carry_block.h"
#include "forms/form_copy.h"
#include "returns/return_store.h"

namespace nytax::cli {

class FieldCaptions;

struct FieldReport {
  int row = 0;
  std::optional<std::string> label;  // the label the screen shows in front of the line, if any
  // The line's name, in the generated tables of names; none where lines have no names.
  std::optional<std::string_view> name;
  std::string caption;      // the screen text of the line, where it is shown
  bool calculated = false;  // a computed line
  char kind = 'A';          // the kind letter
  bool numeric = false;     // I, N, $, %, Z and @ hold a number
  int32_t number = 0;       // amounts in cents, percentages in basis points
  std::string text;         // A, B and Y: as stored, trailing blanks kept
  uint8_t status = 0;       // the FieldStatus byte
};

struct CopyReport {
  int index = 0;
  FormCopy copy;
  std::string form;  // the form type's base name
  std::string title;
  std::string parentForm;  // the base name of the form it supports; empty for a main form
  std::vector<FieldReport> fields;
};

using nytax::SaveStamp;

// What the result line shows: the total tax, then the refund when there is an overpayment
// and the balance due otherwise.
struct ResultTotals {
  Money tax = 0;
  std::optional<Money> refund;
  std::optional<Money> balanceDue;
};

struct ReturnHeading {
  std::string name;
  std::string description;
  std::optional<SaveStamp> saved;
  CarryBlock carry;
};

struct ReturnReport {
  ReturnHeading heading;
  std::vector<CopyReport> copies;
  ResultTotals result;
};

// Where a report goes as it is made: the heading, each copy in table order, the result.
class ReportWriter {
 public:
  virtual ~ReportWriter() = default;
  virtual void begin(const ReturnHeading& heading) = 0;
  virtual void copy(const CopyReport& copy) = 0;
  virtual void end(const ResultTotals& result) = 0;
  // The return cannot be reported whole: what was written of it is ended where it stands.
  virtual void abandon() {}
  // Whether the writer shows the field, and so needs its label and caption.
  virtual bool shows(const FieldReport&) const { return true; }
};

// The return's name (blanks after it cut), description and carry block; no save stamp.
ReturnHeading reportHeading(const ReturnStore& returns);

// The copy at `index`, made current, each field with its label and caption when `shown`
// says the field is shown. CommandFailure (with `path` in its text) when its form or values
// cannot be brought in.
CopyReport reportCopy(ReturnStore& returns, int index, const std::string& path,
                      FieldCaptions& captions,
                      const std::function<bool(const FieldReport&)>& shown);

// The heading (with the save stamp of the file loaded), every copy and the result.
void writeReport(ReturnStore& returns, const std::string& path, FieldCaptions& captions,
                 ReportWriter& writer);

// The whole report in memory, for comparing two returns.
ReturnReport reportReturn(ReturnStore& returns, const std::string& path, FieldCaptions& captions);

ResultTotals resultTotals(const FormStore& forms);

// The text of an array held with a terminator: up to the terminator or the array's end.
template <size_t N>
std::string storedText(const std::array<char, N>& text) {
  std::string out;
  for (char c : text) {
    if (c == '\0') break;
    out += c;
  }
  return out;
}

}  // namespace nytax::cli
