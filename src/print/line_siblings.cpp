/*
 * Works out where a copy stands among the copies that support the same line of its parent. The
 * parent is looked up by type and copy number, then its chain of children is followed through
 * nextSibling.
 */
#include "print/line_siblings.h"

#include "forms/form_copies.h"
#include "print/print_store.h"

namespace nytax {
namespace {

bool isCopyIndex(const PrintStore& print, int index) {
  return index >= 0 && index <= print.copies.lastCopyIndex && index < MAX_COPIES;
}

// A candidate may match through either of its parent fields, but the copy itself is represented
// only by its parentField.
bool supportsSameLine(const FormCopy& candidate, const FormCopy& copy) {
  return candidate.parentType == copy.parentType &&
         candidate.parentCopyNumber == copy.parentCopyNumber &&
         (candidate.parentField == copy.parentField ||
          candidate.secondParentField == copy.parentField);
}

}  // namespace

// The walk is bounded by the table's size, so a damaged chain cannot hold the print.
LineSiblings countLineSiblings(PrintStore& print, int copyIndex) {
  LineSiblings siblings;
  const FormCopy& copy = print.copies[copyIndex];
  const int parent = nthCopyOfType(print, copy.parentType, copy.parentCopyNumber);
  // Without a valid parent the result stays 0 of 0.
  if (!isCopyIndex(print, parent)) return siblings;
  int index = print.copies[parent].firstChild;
  for (int step = 0; step < MAX_COPIES && isCopyIndex(print, index); ++step) {
    const FormCopy& candidate = print.copies[index];
    if (supportsSameLine(candidate, copy)) {
      ++siblings.count;
      // Position is taken after the count is raised, so the first match is 1.
      if (index == copyIndex) siblings.position = siblings.count;
    }
    index = candidate.nextSibling;
  }
  return siblings;
}

}  // namespace nytax
