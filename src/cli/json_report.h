#pragma once
// `show --json`: the return as one JSON document, written copy by copy as the copies are
// walked, so that a return of many copies never stands whole in memory. Texts are UTF-8;
// amounts are numbers in cents, percentages in basis points.
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>

#include "cli/return_report.h"

namespace nytax::cli {

using Json = nlohmann::ordered_json;

class JsonReportWriter : public ReportWriter {
 public:
  // Indented over many lines, or (`oneLine`, for JSON Lines) on a single line; a newline
  // ends the document either way.
  JsonReportWriter(std::ostream& out, bool oneLine) : out_(out), oneLine_(oneLine) {}

  void begin(const ReturnHeading& heading) override;
  void copy(const CopyReport& copy) override;
  void end(const ResultTotals& result) override;

 private:
  void member(const std::string& key, const Json& value);
  void key(const std::string& key);
  // The value's text at the depth it stands at.
  std::string nested(const Json& value, int depth) const;

  std::ostream& out_;
  bool oneLine_;
  bool firstMember_ = true;
  int copiesWritten_ = 0;
};

// The parts of the document, which `import` reads back.
Json fieldJson(const FieldReport& field);
Json copyJson(const CopyReport& report);
Json carryJson(const CarryBlock& carry);

}  // namespace nytax::cli
