/*
 * Translates between kind letters, kind codes and the storage a value needs. A code is its
 * letter's index in one string. The upper bits of a kind byte are flags, masked off before the
 * kind is looked up.
 */
#include "forms/field_kinds.h"

#include "forms/screen_tables.h"

namespace nytax {
namespace {

// Letters in code order: 'A' is 0 ... '@' is 8.
constexpr char KIND_LETTERS[] = "ABYIN$%Z@";
// Leaves out the string's terminator, or a letter of 0 would be found as code 9.
constexpr int KIND_LETTER_COUNT = sizeof(KIND_LETTERS) - 1;

}  // namespace

uint8_t kindCodeOfLetter(uint8_t letter) {
  for (int code = 0; code < KIND_LETTER_COUNT; ++code) {
    if (static_cast<uint8_t>(KIND_LETTERS[code]) == letter) return static_cast<uint8_t>(code);
  }
  return KIND_TEXT;
}

char kindLetterOf(uint8_t kind) {
  const int code = kind & KIND_MASK;
  return code <= KIND_MONEY_ZERO ? KIND_LETTERS[code] : '@';
}

ValueForm valueFormOf(uint8_t kind) {
  switch (kind & KIND_MASK) {
    case KIND_TEXT:
      return ValueForm::TEXT;
    case KIND_CHARACTER:
    case KIND_YES_NO:
      return ValueForm::CHARACTER;
    case KIND_SHORT:
      return ValueForm::SHORT;
    default:
      return ValueForm::LONG;
  }
}

int kindValueSize(uint8_t kind, uint8_t width) {
  switch (valueFormOf(kind)) {
    case ValueForm::TEXT:
      return width + 1;
    case ValueForm::CHARACTER:
      return 1;
    case ValueForm::SHORT:
      return 2;
    case ValueForm::LONG:
      break;
  }
  return 4;
}

void fitFieldToStorage(FieldDescriptor& field, int bytes) {
  // With `bytes` below 1 there is no room even for a terminator, and the width would wrap, so the
  // field is left as it is.
  if (kindValueSize(field.kind, field.width) <= bytes || bytes < 1) return;
  // The flag bits survive the change of kind. A 4-byte amount bound to 2 bytes becomes a text of
  // width 1 and its terminator.
  field.kind = static_cast<uint8_t>((field.kind & ~KIND_MASK) | KIND_TEXT);
  field.width = static_cast<uint8_t>(bytes - 1);
}

}  // namespace nytax
