/*
 * Adds a blank state form to the return during priming. The chain row of the form type names the
 * parent form and its line; a missing parent is created first by recursion, then the copy enters
 * the table, the parent's child list and status bytes, and its own type's chain. These steps share
 * the current screen tables: the parent's screen has to be loaded while its label and status bytes
 * are used, and the new form's screen replaces it afterwards.
 */
#include <cstring>

#include "forms/form_copies.h"
#include "forms/message_numbers.h"
#include "forms/screen_definition.h"
#include "forms/screen_tables.h"
#include "returns/federal_priming.h"
#include "returns/prime_map.h"
#include "returns/return_store.h"

namespace nytax {
namespace {

constexpr size_t LABEL_LENGTH = 3;

const PrimeChainRow& chainOf(const ReturnStore& program, int formType) {
  const bool nonresident = program.copies[0].formType == FORM_NONRESIDENT;
  return (nonresident ? NONRESIDENT_PRIME_CHAIN : RESIDENT_PRIME_CHAIN)[formType];
}

// Leaves at most three characters and a terminator, so the buffer needs four bytes. A null label
// gives three spaces; "7" gives the digit with a zero byte right behind it.
void copyLineLabel(FormCopy& copy, const char* label) {
  copy.lineLabel.fill(0);
  std::memset(copy.lineLabel.data(), ' ', LABEL_LENGTH);
  if (label == nullptr) return;
  const size_t length = strnlen(label, LABEL_LENGTH);
  std::memcpy(copy.lineLabel.data(), label, length);
  copy.lineLabel[length] = 0;
}

// The copies creating a copy of `formType` adds: the copy itself and each missing form
// above it in the chain.
int copiesNeeded(const ReturnStore& program, int formType) {
  int needed = 1;
  for (int parent = chainOf(program, formType).parentType;
       parent != 0 && program.formTypes[parent].copyCount == 0;
       parent = chainOf(program, parent).parentType) {
    ++needed;
  }
  return needed;
}

// Links the new copy `n` into its type's chain of copies.
void chainCopy(ReturnStore& program, int formType, int n) {
  FormType& type = program.formTypes[formType];
  FormCopy& copy = program.copies[n];
  type.residentCopy = static_cast<uint8_t>(n);
  // Has to run while lastCopy still names the older copy; after the update below, the new copy
  // would be linked to itself and the older one left unlinked.
  if (type.lastCopy != 0) program.copies[type.lastCopy].nextCopy = static_cast<int16_t>(n);
  if (copy.copyNumber == 1) type.firstCopy = static_cast<uint8_t>(n);
  if (type.copyCount == copy.copyNumber) type.lastCopy = static_cast<uint8_t>(n);
}

// The line leads to the new copy; an override the user set on it stays.
void attachToLine(uint8_t& status, int n) {
  status = static_cast<uint8_t>((status & STATUS_OVERRIDE) | n);
}

}  // namespace

bool primeCreateCopy(ReturnStore& program, int formType) {
  program.notices->showMessage(MESSAGE_WORKING);
  if (formType <= 0 || formType >= PRIME_CHAIN_TYPES) return false;
  const PrimeChainRow chain = chainOf(program, formType);
  const int parentType = chain.parentType;
  if (parentType == 0) return false;
  // Compares the highest index the chain would take: with last index 5 and two copies needed,
  // slots 6 and 7 are used, so MAX_COPIES must be at least 8.
  if (program.copies.lastCopyIndex + copiesNeeded(program, formType) >= MAX_COPIES) {
    // Nothing is created, not even the parent, when the whole chain does not fit.
    program.notices->showMessage(MESSAGE_NO_MORE_FORMS);
    return false;
  }
  if (program.formTypes[parentType].copyCount == 0 && !primeCreateCopy(program, parentType)) {
    return false;
  }
  const int parent = program.formTypes[parentType].residentCopy;
  // Both lines are checked before they index the parent's field tables, and before a slot and a
  // copy number are taken for this form.
  if (!loadScreenDefinition(program, parentType) ||
      chain.secondLine > program.formTypes[parentType].lastField ||
      chain.line > program.formTypes[parentType].lastField) {
    return false;
  }
  const int n = ++program.copies.lastCopyIndex;
  FormType& type = program.formTypes[formType];
  ++type.copyCount;
  FormCopy copy;
  copy.formType = static_cast<uint8_t>(formType);
  copy.copyNumber = type.copyCount;
  copy.parentType = static_cast<uint8_t>(parentType);
  copy.parentCopyNumber = 1;
  copy.parentField = chain.line;
  copy.secondParentField = chain.secondLine;
  copyLineLabel(copy, program.screens.currentFields[chain.line].lineLabel);
  copy.nextCopy = static_cast<int16_t>(n);
  copy.depth = static_cast<uint8_t>(program.copies[parent].depth + 1);
  std::memset(copy.copyName.data(), ' ', copy.copyName.size() - 1);
  copy.copyName.back() = 0;
  program.copies[n] = copy;
  if (program.copies[parent].firstChild == -1) {
    program.copies[parent].firstChild = static_cast<int16_t>(n);
  } else {
    appendChild(program, program.copies[parent].firstChild);
  }
  // The status bytes are still the parent's here, so this must precede loading the new form's
  // screen. When both lines are the same, the second call changes nothing.
  attachToLine(program.screens.currentFieldStatus[chain.line], n);
  attachToLine(program.screens.currentFieldStatus[chain.secondLine], n);
  chainCopy(program, formType, n);
  loadScreenDefinition(program, formType);
  initCopyData(program, formType);
  return true;
}

}  // namespace nytax
