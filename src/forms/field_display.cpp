/*
 * Turns a field's stored value into page text, choosing the reader and the formatter by kind
 * letter; a kind without a case returns false and leaves `out` untouched.
 */
#include "forms/field_display.h"

#include <cstring>

#include "forms/field_value.h"
#include "forms/formatting.h"

namespace nytax {

bool fieldValueText(const FieldDescriptor& field, char* out) {
  const int w = field.width;
  switch (kindLetter(field.kind)) {
    case '$':
    case '%':
      formatAmount(readFieldLong(field), out, w, 2);
      return true;
    case 'Z':
    case '@': {
      const int32_t value = readFieldLong(field);
      if (value != 0) {
        formatAmount(value, out, w, 2);
      } else {
        // Blanks fill the width less the four characters of "0.00": width 10 gives six blanks, and
        // a width below 4 still shows all four.
        fillChars(out, ' ', w > 4 ? w - 4 : 0);
        // `out` has room for the widest field and more; fillChars left it terminated.
        // NOLINTNEXTLINE(clang-analyzer-security.insecureAPI.strcpy)
        std::strcat(out, "0.00");
      }
      return true;
    }
    case 'A': {
      readFieldText(field, out);
      // Stops at the last non-blank, so inner blanks stay: "AB C  " becomes "AB C__".
      for (int i = static_cast<int>(std::strlen(out)) - 1; i >= 0 && out[i] == ' '; --i) {
        out[i] = '_';
      }
      return true;
    }
    case 'I':
      formatShort(readFieldShort(field), out, w);
      return true;
    case 'N':
      formatAmount(readFieldLong(field), out, w, 0);
      return true;
    default:
      return false;
  }
}

}  // namespace nytax
