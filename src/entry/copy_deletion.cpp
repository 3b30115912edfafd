// Deleting a copy: its children first, then its values, its parent's supported lines, its
// place in its type's chain and in its parent's children.
#include "entry/copy_deletion.h"

#include "calc/supporting_results.h"
#include "forms/data_areas.h"
#include "forms/field_kinds.h"
#include "forms/field_value.h"
#include "forms/form_copies.h"
#include "forms/form_lines.h"
#include "forms/screen_definition.h"
#include "ui/program.h"

namespace nytax {
namespace {

bool isCopyIndex(int index) { return index >= 0 && index < MAX_COPIES; }

bool isFieldOf(const Program& program, int formType, int field) {
  return field <= program.formTypes[formType].lastField;
}

// The parent's two lines that the copy supported lose their values, by the kind of the
// first; lines of other kinds keep theirs.
void clearSupportedLines(Program& program, int parentType, int first, int second) {
  if (!isFieldOf(program, parentType, first) || !isFieldOf(program, parentType, second)) return;
  const FieldDescriptor* fields = program.screens.currentFields;
  switch (kindLetterOf(fields[first].kind)) {
    case '$':
    case '%':
    case 'N':
      writeFieldLong(fields[first], 0);
      writeFieldLong(fields[second], 0);
      break;
    case 'I':
      writeFieldShort(fields[first], 0);
      writeFieldShort(fields[second], 0);
      break;
    default:
      break;
  }
}

void moveEarningsResults(Program& program, int formType, int to) {
  CarryBlock& carry = program.carry;
  if (formType == lines::nyc203::TYPE) {
    carry.setCityEarningsCode(to, carry.cityEarningsCode(to + 1));
    carry.setCityEarningsTax(to, carry.cityEarningsTax(to + 1));
  } else if (formType == lines::y203::TYPE) {
    carry.setYonkersEarningsCode(to, carry.yonkersEarningsCode(to + 1));
    carry.setYonkersEarningsTax(to, carry.yonkersEarningsTax(to + 1));
  }
}

// A copy whose number goes down by one takes its carried results and its children along.
void renumberDown(Program& program, int index) {
  FormCopy& copy = program.copies[index];
  copy.copyNumber = static_cast<uint8_t>(copy.copyNumber - 1);
  moveEarningsResults(program, copy.formType, copy.copyNumber);
  int child = copy.firstChild;
  for (int step = 0; step < MAX_COPIES && isCopyIndex(child); ++step) {
    FormCopy& attached = program.copies[child];
    attached.parentCopyNumber = static_cast<uint8_t>(attached.parentCopyNumber - 1);
    child = attached.nextSibling;
  }
}

// The chain of a type runs from its first copy through nextCopy to the copy that points
// to itself.
void unlinkFromChain(Program& program, int c) {
  FormCopyTable& copies = program.copies;
  const FormCopy& removed = copies[c];
  FormType& type = program.formTypes[removed.formType];
  int first = type.firstCopy;
  int last = type.lastCopy;
  if (first == c) first = removed.nextCopy;
  int cur = type.firstCopy;
  for (int step = 0; step < MAX_COPIES && isCopyIndex(cur); ++step) {
    FormCopy& k = copies[cur];
    if (k.nextCopy == c) {
      k.nextCopy = static_cast<int16_t>(removed.nextCopy == c ? cur : removed.nextCopy);
      if (last == c) last = cur;
    }
    if (k.formType == removed.formType && k.copyNumber > removed.copyNumber) {
      renumberDown(program, cur);
    }
    if (k.nextCopy == cur) break;
    cur = k.nextCopy;
  }
  if (first == c && last == c) first = last = 0;
  type.firstCopy = static_cast<uint8_t>(first);
  type.lastCopy = static_cast<uint8_t>(last);
}

void unlinkFromParent(Program& program, int c, int parent) {
  FormCopyTable& copies = program.copies;
  const FormCopy& removed = copies[c];
  if (copies[parent].firstChild == c) copies[parent].firstChild = removed.nextSibling;
  if (isCopyIndex(removed.prevSibling)) {
    copies[removed.prevSibling].nextSibling = removed.nextSibling;
  }
  if (isCopyIndex(removed.nextSibling)) {
    copies[removed.nextSibling].prevSibling = removed.prevSibling;
  }
}

}  // namespace

void deleteCopy(Program& program, int copyIndex) {
  FormCopyTable& copies = program.copies;
  // Each child unlinks itself from this copy's children, which ends the loop; a child that
  // cannot (its parent is not found) would stay first for ever.
  for (int child = copies[copyIndex].firstChild; isCopyIndex(child);
       child = copies[copyIndex].firstChild) {
    deleteCopy(program, child);
    if (copies[copyIndex].firstChild == child) break;
  }
  program.unsavedChanges = true;
  FormCopy& copy = copies[copyIndex];
  const int t = copy.formType;
  const int parentType = copy.parentType;
  const int first = copy.parentField;
  const int second = copy.secondParentField;
  const int parent = nthCopyOfType(program, parentType, copy.parentCopyNumber);
  const int copiesOfType = program.formTypes[t].copyCount;
  const bool lastOfType = copiesOfType <= 1;

  loadScreenDefinition(program, t);
  switchResidentCopy(program, t, copyIndex);
  initCopyData(program, t);

  if (isCopyIndex(parent)) {
    loadScreenDefinition(program, parentType);
    switchResidentCopy(program, parentType, parent);
    clearSupportedLines(program, parentType, first, second);
    if (lastOfType) forgetResultsInParent(program, t, parentType);
  }
  unlinkFromChain(program, copyIndex);
  if (isCopyIndex(parent)) {
    unlinkFromParent(program, copyIndex, parent);
    uint8_t* status = fieldStatusOf(program, parentType);
    if (isFieldOf(program, parentType, first)) status[first] = 0;
    if (isFieldOf(program, parentType, second)) status[second] = 0;
  }
  // The highest copy number is free now that the later copies moved down.
  forgetCopyResults(program, t, copiesOfType);
  if (lastOfType) forgetReturnResults(program, t);
  FormType& type = program.formTypes[t];
  if (type.copyCount > 0) type.copyCount = static_cast<uint8_t>(type.copyCount - 1);
  loadScreenDefinition(program, t);
  switchResidentCopy(program, t, type.firstCopy);
  copy.formType = 0;
}

}  // namespace nytax
