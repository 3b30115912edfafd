#include "cli/imported_value.h"

#include <array>
#include <cstdint>
#include <limits>
#include <optional>

#include "forms/amounts.h"
#include "forms/field_kinds.h"
#include "forms/field_value.h"
#include "forms/screen_tables.h"
#include "forms/typed_text.h"
#include "platform/cp437_text.h"

namespace nytax::cli {
namespace {

std::optional<int64_t> wholeNumber(const Json& value, int64_t lowest, int64_t highest) {
  if (!value.is_number_integer()) return std::nullopt;
  const int64_t number = value.is_number_unsigned() && value.get<uint64_t>() > uint64_t(INT64_MAX)
                             ? INT64_MAX
                             : value.get<int64_t>();
  if (number < lowest || number > highest) return std::nullopt;
  return number;
}

std::string storeText(const FieldDescriptor& field, const Json& value) {
  if (!value.is_string()) return "takes a text";
  const auto bytes = platform::cp437FromUtf8(value.get<std::string>());
  if (!bytes) return "has a character the program cannot store";
  if (bytes->size() > field.width) {
    return "holds at most " + std::to_string(field.width) + " characters";
  }
  // A text the field holds already is left as it is: writing it again would fill the field
  // with blanks where a blank copy has zero bytes, and a return saves every byte.
  std::array<char, 256> stored{};
  readFieldText(field, stored.data());
  std::string text = *bytes;
  if (text != stored.data()) storeTypedText(field, text.data(), false);
  return "";
}

std::string storeCharacter(const FieldDescriptor& field, const Json& value) {
  // Any character: a yes/no line holds whatever its form's computations or the federal
  // return left in it, not only what the editor takes.
  const auto code = importedCode(value);
  if (!code) return "takes one character or \"\"";
  char text[] = {*code, '\0'};
  storeTypedText(field, text, false);
  return "";
}

std::string storeShort(const FieldDescriptor& field, const Json& value) {
  const auto number = wholeNumber(value, INT16_MIN, INT16_MAX);
  if (!number) return "takes a whole number from -32768 to 32767";
  writeFieldShort(field, static_cast<int16_t>(*number));
  return "";
}

// N holds whole numbers; the other 32-bit kinds hold hundredths, which the document gives
// as whole numbers (cents, basis points). Both keep to the range of an amount.
std::string storeLong(const FieldDescriptor& field, const Json& value) {
  const auto number = wholeNumber(value, -AMOUNT_LIMIT, AMOUNT_LIMIT);
  if (!number) {
    return (field.kind & KIND_MASK) == KIND_NUMBER
               ? "takes a whole number from -2147483647 to 2147483647"
               : "takes an amount in hundredths from -2147483647 to 2147483647 (1234 is 12.34)";
  }
  writeFieldLong(field, static_cast<int32_t>(*number));
  return "";
}

}  // namespace

std::optional<char> importedCode(const Json& value) {
  if (!value.is_string()) return std::nullopt;
  const auto bytes = platform::cp437FromUtf8(value.get<std::string>());
  if (!bytes || bytes->size() > 1) return std::nullopt;
  return bytes->empty() ? '\0' : (*bytes)[0];
}

std::string storeImportedValue(const FieldDescriptor& field, const Json& value) {
  switch (valueFormOf(field.kind)) {
    case ValueForm::TEXT:
      return storeText(field, value);
    case ValueForm::CHARACTER:
      return storeCharacter(field, value);
    case ValueForm::SHORT:
      return storeShort(field, value);
    case ValueForm::LONG:
      break;
  }
  return storeLong(field, value);
}

}  // namespace nytax::cli
