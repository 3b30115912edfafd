#pragma once
// Small steps the supporting-form computations share: sums of lines, the not-below-zero
// rule, and whether a form type has copies.
#include <cstdint>
#include <initializer_list>

#include "calc/money.h"
#include "forms/form_fields.h"
#include "forms/form_store.h"

namespace nytax {

inline Money notBelowZero(Money value) { return value < 0 ? 0 : value; }

// A 16-bit count, not below zero.
inline int16_t countNotBelowZero(int16_t value) { return value < 0 ? int16_t{0} : value; }

// Counts add and subtract in 16 bits, wrapping like the 16-bit fields they come from.
inline int16_t addCounts(int16_t a, int16_t b) {
  return static_cast<int16_t>(static_cast<uint16_t>(a) + static_cast<uint16_t>(b));
}
inline int16_t subtractCounts(int16_t a, int16_t b) {
  return static_cast<int16_t>(static_cast<uint16_t>(a) - static_cast<uint16_t>(b));
}

// The sum of amount rows of one form type.
inline Money sumMoneyRows(FormStore& forms, int formType, std::initializer_list<int> rows) {
  Money sum = 0;
  for (int row : rows) sum = addMoney(forms, sum, readMoney(forms, formType, row));
  return sum;
}

// The sum of 16-bit count rows of one form type.
inline int16_t sumCountRows(const FormStore& forms, int formType, std::initializer_list<int> rows) {
  int16_t sum = 0;
  for (int row : rows) sum = addCounts(sum, readShort(forms, formType, row));
  return sum;
}

inline bool hasCopies(const FormStore& forms, int formType) {
  return forms.formTypes[formType].copyCount != 0;
}

}  // namespace nytax
