/*
 * Turns command-line text into a blank-padded, zero-terminated field buffer and hands it to
 * storeTypedText; width and characters are checked first, so a refused value never reaches the
 * field.
 */
#include "cli/typed_value.h"

#include <cctype>
#include <vector>

#include "forms/formatting.h"
#include "forms/screen_tables.h"
#include "forms/typed_text.h"

namespace nytax::cli {

TypedValue storeTypedValue(const FieldDescriptor& field, const std::string& typed,
                           bool roundToDollars) {
  const char kind = kindLetter(field.kind);
  std::string text = typed;
  if (kind == 'Y') {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  if (field.storage == nullptr || text.size() > field.width) return TypedValue::REFUSED;
  for (char c : text) {
    if (acceptedCharacter(kind, c) == 0) return TypedValue::REFUSED;
  }
  // A field of width 5 given "12" yields "12", three blanks and the zero byte, six bytes in all.
  std::vector<char> buffer(field.width + 1u, ' ');
  text.copy(buffer.data(), text.size());
  buffer[field.width] = '\0';
  // An empty answer is the blank the answer starts with.
  if (kind == 'Y' && text.empty()) buffer[0] = '_';
  return storeTypedText(field, buffer.data(), roundToDollars) ? TypedValue::STORED
                                                              : TypedValue::TOO_LARGE;
}

}  // namespace nytax::cli
