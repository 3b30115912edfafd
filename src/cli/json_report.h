#pragma once
// `show --json`: the return as one JSON document, written copy by copy as the copies are
// walked, so that a return of many copies never stands whole in memory. Texts are UTF-8;
// amounts are numbers in cents, percentages in basis points.
#include <ostream>

#include "cli/json_output.h"
#include "cli/return_report.h"

namespace nytax::cli {

class JsonReportWriter : public ReportWriter {
 public:
  // Indented over many lines, or (`oneLine`, for JSON Lines) on a single line; a newline
  // ends the document either way.
  JsonReportWriter(std::ostream& out, bool oneLine) : json_(out, oneLine) {}

  void begin(const ReturnHeading& heading) override;
  void copy(const CopyReport& copy) override;
  void end(const ResultTotals& result) override;
  // The document is left unclosed on a line of its own: no reader takes it for a return.
  void abandon() override { json_.abandonDocument(); }

 private:
  JsonOutput json_;
};

}  // namespace nytax::cli
