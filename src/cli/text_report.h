#pragma once
// `show`: the return as a table for people that reads like the form: one block per copy in
// table order, each line with its line label, its caption, its value and its marks, then
// the result line.
#include <cstdint>
#include <ostream>
#include <string>

#include "cli/return_report.h"

namespace nytax::cli {

class TextReportWriter : public ReportWriter {
 public:
  // Blank and zero lines are left out unless `allLines`.
  TextReportWriter(std::ostream& out, bool allLines) : out_(out), allLines_(allLines) {}

  void begin(const ReturnHeading& heading) override;
  void copy(const CopyReport& copy) override;
  void end(const ResultTotals& result) override;
  bool shows(const FieldReport& field) const override;

 private:
  std::ostream& out_;
  bool allLines_;
  std::string block_;  // the copy being written
};

// An amount of cents (or basis points) with two decimals: "-1234.05", "0.00".
std::string twoDecimals(int32_t value);

// The value as the table shows it: texts without their trailing blanks, counts and numbers
// whole, amounts and percentages with two decimals.
std::string valueText(const FieldReport& field);

// True for a line with no value: all blanks, zero, or a yes/no not answered.
bool isEmptyLine(const FieldReport& field);

// The copy as the heading of its block names it: "RES copy 1" and, for a supporting
// copy, which line of which form it supports.
std::string copyName(const CopyReport& copy);

// "TAX = 111.25  REFUND = 88.75"
std::string resultLine(const ResultTotals& result);

}  // namespace nytax::cli
