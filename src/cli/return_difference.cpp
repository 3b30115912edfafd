/*
 * Compares two reports by pairing their copies and then walking the fields of each pair by row.
 * The result holds pointers to the reports' own elements, not values.
 */
#include "cli/return_difference.h"

namespace nytax::cli {
namespace {

const CopyReport* sameCopy(const ReturnReport& report, const CopyReport& copy) {
  for (const CopyReport& other : report.copies) {
    if (other.copy.formType == copy.copy.formType &&
        other.copy.copyNumber == copy.copy.copyNumber) {
      return &other;
    }
  }
  return nullptr;
}

// Numeric fields compare by number and others by text; a numeric field never equals a text one,
// even if both would print alike.
bool sameValue(const FieldReport& first, const FieldReport& second) {
  if (first.numeric != second.numeric) return false;
  return first.numeric ? first.number == second.number : first.text == second.text;
}

void compareCopies(const CopyReport& first, const CopyReport& second,
                   std::vector<LineDifference>& lines) {
  // Runs to the longer list. With 10 and 12 fields, rows 10 and 11 have a null first side and are
  // listed as differences.
  const size_t rows = std::max(first.fields.size(), second.fields.size());
  for (size_t row = 0; row < rows; ++row) {
    const FieldReport* a = row < first.fields.size() ? &first.fields[row] : nullptr;
    const FieldReport* b = row < second.fields.size() ? &second.fields[row] : nullptr;
    if (a != nullptr && b != nullptr && sameValue(*a, *b)) continue;
    lines.push_back({&first, a, b});
  }
}

}  // namespace

ReturnDifference compareReturns(const ReturnReport& first, const ReturnReport& second) {
  ReturnDifference difference;
  for (const CopyReport& copy : first.copies) {
    const CopyReport* other = sameCopy(second, copy);
    if (other == nullptr) {
      difference.onlyInFirst.push_back(&copy);
    } else {
      compareCopies(copy, *other, difference.lines);
    }
  }
  // The first pass visits the first return's copies, so those found just in the second need this
  // pass.
  for (const CopyReport& copy : second.copies) {
    if (sameCopy(first, copy) == nullptr) difference.onlyInSecond.push_back(&copy);
  }
  return difference;
}

}  // namespace nytax::cli
