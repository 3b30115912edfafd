#include "print/field_print_format.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "forms/field_kinds.h"
#include "forms/field_value.h"
#include "forms/formatting.h"
#include "forms/screen_tables.h"
#include "print/group_thousands.h"
#include "print/print_store.h"

namespace nytax {
namespace {

// A "Z" amount of zero prints as a zero of dollars with blank cents, whatever its width.
constexpr std::string_view ZERO_DOLLARS = "       0.  ";

// formatAmount writes at least `width` characters, more when the value needs them.
std::string formatted(int32_t value, int width, int decimals) {
  std::vector<char> buffer(std::max(width, AMOUNT_TEXT_SIZE) + 1);
  formatAmount(value, buffer.data(), width, decimals);
  return buffer.data();
}

std::string shortText(int16_t value, int width) {
  std::vector<char> buffer(std::max(width, AMOUNT_TEXT_SIZE) + 1);
  formatShort(value, buffer.data(), width);
  return buffer.data();
}

// Text that fills the whole field has no terminator, so the search stops at the field's width.
std::string storedText(const FieldDescriptor& field) {
  const void* end = std::memchr(field.storage, '\0', field.width);
  const size_t length = end ? static_cast<const uint8_t*>(end) - field.storage : field.width;
  return std::string(reinterpret_cast<const char*>(field.storage), length);
}

std::string yesNoText(char value) {
  if (value == 'Y') return "YES";
  if (value == 'N') return "NO";
  return "  ";
}

// Below half a dollar either way an amount rounds to no dollars at all.
constexpr int32_t HALF_DOLLAR = 50;

bool roundsToNoDollars(const PrintStore& print, int32_t value) {
  return print.options.roundToDollars == 'Y' && value > -HALF_DOLLAR && value < HALF_DOLLAR;
}

// An amount of no whole dollars prints as a zero amount prints, never as a lone point.
std::string moneyText(const PrintStore& print, int32_t value, int width) {
  if (roundsToNoDollars(print, value)) value = 0;
  return groupThousands(formatted(value, width, 2), print.options.roundToDollars == 'Y');
}

std::string percentText(int32_t value, int width) {
  std::string text = formatted(value, width, 2);
  if (value != 0) text += '%';
  return text;
}

std::string textOf(const PrintStore& print, const FieldDescriptor& field) {
  switch (kindLetterOf(field.kind)) {
    case 'A':
      return storedText(field);
    case 'B':
      return std::string(1, static_cast<char>(field.storage[0]));
    case 'Y':
      return yesNoText(static_cast<char>(field.storage[0]));
    case 'I':
      return shortText(readFieldShort(field), field.width);
    case '$':
      return moneyText(print, readFieldLong(field), field.width);
    case 'Z':
      if (readFieldLong(field) == 0 || roundsToNoDollars(print, readFieldLong(field))) {
        return std::string(ZERO_DOLLARS);
      }
      return moneyText(print, readFieldLong(field), field.width);
    case 'N':
      return formatted(readFieldLong(field), field.width, 0);
    default:  // '%' and '@'
      return percentText(readFieldLong(field), field.width);
  }
}

}  // namespace

std::string formatFieldForPrint(PrintStore& print, int field) {
  const ScreenTables& tables = print.screens;
  const int formType = tables.screenTablesType;
  if (field < 0 || field > print.formTypes[formType].lastField) return {};
  if (tables.currentFields == nullptr) return {};
  const FieldDescriptor& descriptor = tables.currentFields[field];
  if (descriptor.storage == nullptr) return {};
  return textOf(print, descriptor);
}

}  // namespace nytax
