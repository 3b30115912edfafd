#pragma once
// What differs between two returns: the lines whose values differ in the copies both
// have (a copy is known by its form and copy number), and the copies only one has.
#include <string>
#include <vector>

#include "cli/return_report.h"

namespace nytax::cli {

struct LineDifference {
  const CopyReport* copy = nullptr;  // of the first return
  const FieldReport* first = nullptr;
  const FieldReport* second = nullptr;
};

struct ReturnDifference {
  std::vector<LineDifference> lines;
  std::vector<const CopyReport*> onlyInFirst;
  std::vector<const CopyReport*> onlyInSecond;

  bool equal() const { return lines.empty() && onlyInFirst.empty() && onlyInSecond.empty(); }
};

// Points into both reports, which must outlive it.
ReturnDifference compareReturns(const ReturnReport& first, const ReturnReport& second);

}  // namespace nytax::cli
