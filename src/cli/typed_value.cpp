#include "cli/typed_value.h"

#include <cctype>
#include <vector>

#include "forms/decimal_text.h"
#include "forms/field_value.h"
#include "forms/formatting.h"
#include "forms/screen_tables.h"

namespace nytax::cli {
namespace {

// The characters the field editor takes for each kind; yes/no answers in either case.
bool takes(char kind, char c) {
  if (kind == 'Y') return c == 'Y' || c == 'N';
  if (std::isdigit(static_cast<unsigned char>(c))) return true;
  if (kind == 'A' || kind == 'B') return static_cast<unsigned char>(c) >= 0x20;
  if (kind == '$' || kind == 'Z') return c == '$' || c == '.' || c == '-';
  if (kind == '%' || kind == '@') return c == '.';
  return false;
}

}  // namespace

TypedValue storeTypedValue(const FieldDescriptor& field, const std::string& typed,
                           bool roundToDollars) {
  const char kind = kindLetter(field.kind);
  std::string text = typed;
  if (kind == 'Y') {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  if (field.storage == nullptr || text.size() > field.width) return TypedValue::REFUSED;
  for (char c : text) {
    if (!takes(kind, c)) return TypedValue::REFUSED;
  }
  std::vector<char> buffer(field.width + 1u, ' ');
  text.copy(buffer.data(), text.size());
  buffer[field.width] = '\0';
  switch (kind) {
    case 'A':
      writeFieldText(field, buffer.data());
      break;
    case 'B':
    case 'Y':
      // An empty answer is the blank each kind starts with.
      field.storage[0] = static_cast<uint8_t>(text.empty() ? (kind == 'Y' ? '_' : ' ') : text[0]);
      break;
    case 'I':
      rightJustify(buffer.data());
      writeFieldShort(field, static_cast<int16_t>(decimalValue(buffer.data())));
      break;
    default: {
      const auto amount = typedAmount(buffer.data(), kind, roundToDollars);
      if (!amount) return TypedValue::TOO_LARGE;
      writeFieldLong(field, *amount);
      break;
    }
  }
  return TypedValue::STORED;
}

}  // namespace nytax::cli
