#pragma once
// Which field of the federal return feeds which field of the state return, and where the
// state forms that priming creates are attached.
#include <array>
#include <cstdint>

namespace nytax {

// The state form and field a federal field feeds.
struct PrimeTarget {
  int16_t stateForm;
  int16_t stateField;
};

// One federal field and its state targets for a resident and for a nonresident main form.
// `kind` says what a matching federal record does (see prime_return.cpp).
struct PrimeMapRow {
  int16_t federalForm;
  int16_t federalField;
  char kind;
  PrimeTarget resident;
  PrimeTarget nonresident;

  const PrimeTarget& target(bool nonresidentReturn) const {
    return nonresidentReturn ? nonresident : resident;
  }
};

constexpr int PRIME_MAP_ROWS = 81;
// Rows are sorted by federal form; a federal form above this ends the table.
constexpr int16_t LAST_FEDERAL_FORM = 98;

// The data rows and the closing row.
extern const std::array<PrimeMapRow, PRIME_MAP_ROWS + 1> PRIME_MAP;

// The copy a created state form is attached to: the parent form type (0 for none), its
// line and a second line of the parent that also points at the copy.
struct PrimeChainRow {
  uint8_t parentType;
  uint8_t line;
  uint8_t secondLine;
};

constexpr int PRIME_CHAIN_TYPES = 14;
extern const std::array<PrimeChainRow, PRIME_CHAIN_TYPES> RESIDENT_PRIME_CHAIN;
extern const std::array<PrimeChainRow, PRIME_CHAIN_TYPES> NONRESIDENT_PRIME_CHAIN;

}  // namespace nytax
