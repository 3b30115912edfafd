/*
 * Adds a blank state form to the return while priming, below the parent its chain row names.
 * primeCreateCopy checks room for the whole chain, calls itself for a missing parent, then ties
 * the new copy to the parent's lines and to its own type's copies. The screen tables hold one form
 * type at a time, which sets the order: the parent's are loaded while its lines change, the new
 * form's when its data is set up.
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

const PrimeChainRow& chainOf(const ReturnStore& returns, int formType) {
  const bool nonresident = returns.copies[0].formType == FORM_NONRESIDENT;
  return (nonresident ? NONRESIDENT_PRIME_CHAIN : RESIDENT_PRIME_CHAIN)[formType];
}

// A short label ends at its own length: "7" is stored as 7, a zero byte and a leftover space. With
// no label, three spaces remain.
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
int copiesNeeded(const ReturnStore& returns, int formType) {
  int needed = 1;
  for (int parent = chainOf(returns, formType).parentType;
       parent != 0 && returns.formTypes[parent].copyCount == 0;
       parent = chainOf(returns, parent).parentType) {
    ++needed;
  }
  return needed;
}

// Links the new copy `n` into its type's chain of copies.
void chainCopy(ReturnStore& returns, int formType, int n) {
  FormType& type = returns.formTypes[formType];
  FormCopy& copy = returns.copies[n];
  type.residentCopy = static_cast<uint8_t>(n);
  // Zero in lastCopy means the type has no earlier copy to link from.
  if (type.lastCopy != 0) returns.copies[type.lastCopy].nextCopy = static_cast<int16_t>(n);
  if (copy.copyNumber == 1) type.firstCopy = static_cast<uint8_t>(n);
  if (type.copyCount == copy.copyNumber) type.lastCopy = static_cast<uint8_t>(n);
}

// The line leads to the new copy; an override the user set on it stays.
void attachToLine(uint8_t& status, int n) {
  status = static_cast<uint8_t>((status & STATUS_OVERRIDE) | n);
}

}  // namespace

bool primeCreateCopy(ReturnStore& returns, int formType) {
  returns.notices->showMessage(MESSAGE_WORKING);
  if (formType <= 0 || formType >= PRIME_CHAIN_TYPES) return false;
  const PrimeChainRow chain = chainOf(returns, formType);
  const int parentType = chain.parentType;
  if (parentType == 0) return false;
  // The last copy of the chain would land at lastCopyIndex + copiesNeeded, which must stay below
  // MAX_COPIES. With the parent missing but its own parent present, two copies are counted.
  if (returns.copies.lastCopyIndex + copiesNeeded(returns, formType) >= MAX_COPIES) {
    // Nothing is created, not even the parent, when the whole chain does not fit.
    returns.notices->showMessage(MESSAGE_NO_MORE_FORMS);
    return false;
  }
  if (returns.formTypes[parentType].copyCount == 0 && !primeCreateCopy(returns, parentType)) {
    return false;
  }
  const int parent = returns.formTypes[parentType].residentCopy;
  // Both lines index the parent's field tables below, so a line past its last field is turned away
  // before this copy is counted.
  if (!loadScreenDefinition(returns, parentType) ||
      chain.secondLine > returns.formTypes[parentType].lastField ||
      chain.line > returns.formTypes[parentType].lastField) {
    return false;
  }
  // The index is taken after the recursive call, which uses up indexes of its own for missing
  // parents.
  const int n = ++returns.copies.lastCopyIndex;
  FormType& type = returns.formTypes[formType];
  ++type.copyCount;
  FormCopy copy;
  copy.formType = static_cast<uint8_t>(formType);
  // The count was raised just before, so a type's first copy gets number 1, the value chainCopy
  // tests to set firstCopy.
  copy.copyNumber = type.copyCount;
  copy.parentType = static_cast<uint8_t>(parentType);
  copy.parentCopyNumber = 1;
  copy.parentField = chain.line;
  copy.secondParentField = chain.secondLine;
  copyLineLabel(copy, returns.screens.currentFields[chain.line].lineLabel);
  // Until a later copy is chained behind it, the copy names itself as next.
  copy.nextCopy = static_cast<int16_t>(n);
  copy.depth = static_cast<uint8_t>(returns.copies[parent].depth + 1);
  std::memset(copy.copyName.data(), ' ', copy.copyName.size() - 1);
  copy.copyName.back() = 0;
  returns.copies[n] = copy;
  if (returns.copies[parent].firstChild == -1) {
    returns.copies[parent].firstChild = static_cast<int16_t>(n);
  } else {
    appendChild(returns, returns.copies[parent].firstChild);
  }
  attachToLine(returns.screens.currentFieldStatus[chain.line], n);
  attachToLine(returns.screens.currentFieldStatus[chain.secondLine], n);
  chainCopy(returns, formType, n);
  loadScreenDefinition(returns, formType);
  initCopyData(returns, formType);
  return true;
}

}  // namespace nytax
