/*
 * Filters typed characters by field kind and turns the finished text into the field's stored
 * value. Only an amount can be refused, and it is parsed before the field is written.
 */
#include "forms/typed_text.h"

#include <cctype>

#include "forms/decimal_text.h"
#include "forms/field_kinds.h"
#include "forms/field_value.h"
#include "forms/formatting.h"

namespace nytax {

char acceptedCharacter(char kind, char c) {
  if (kind == 'Y') {
    const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return upper == 'Y' || upper == 'N' ? upper : 0;
  }
  if (std::isdigit(static_cast<unsigned char>(c))) return c;
  // Compared unsigned so that bytes 128 to 255 pass; as a signed char they would be negative and
  // fall below the blank.
  if (kind == 'A' || kind == 'B') return static_cast<unsigned char>(c) >= ' ' ? c : 0;
  if ((kind == '$' || kind == 'Z') && (c == '$' || c == '.' || c == '-')) return c;
  if ((kind == '%' || kind == '@') && c == '.') return c;
  return 0;
}

bool storeTypedText(const FieldDescriptor& field, char* text, bool roundToDollars) {
  switch (valueFormOf(field.kind)) {
    case ValueForm::TEXT:
      writeFieldText(field, text);
      return true;
    case ValueForm::CHARACTER:
      if (field.storage != nullptr) field.storage[0] = static_cast<uint8_t>(text[0]);
      return true;
    case ValueForm::SHORT:
      rightJustify(text);
      writeFieldShort(field, static_cast<int16_t>(decimalValue(text)));
      return true;
    case ValueForm::LONG:
      // Amounts leave the switch because theirs is the one conversion that can fail.
      break;
  }
  const auto amount = typedAmount(text, kindLetterOf(field.kind), roundToDollars);
  if (!amount) return false;
  writeFieldLong(field, *amount);
  return true;
}

}  // namespace nytax
