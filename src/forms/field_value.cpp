/*
 * Moves values between a field's bound storage and plain C++ values. The readers and writers do
 * not check the kind, so the caller must pick the pair that suits the field; blankField looks at
 * the kind itself. A field with null storage reads as zero or an empty text and ignores writes.
 */
#include "forms/field_value.h"

#include <cstring>

#include "forms/field_kinds.h"
#include "platform/little_endian.h"

namespace nytax {

int32_t readFieldLong(const FieldDescriptor& field) {
  const uint8_t* p = field.storage;
  if (p == nullptr) return 0;
  return static_cast<int32_t>(platform::getUint32(p));
}

void writeFieldLong(const FieldDescriptor& field, int32_t value) {
  uint8_t* p = field.storage;
  if (p == nullptr) return;
  platform::putUint32(p, static_cast<uint32_t>(value));
}

int16_t readFieldShort(const FieldDescriptor& field) {
  const uint8_t* p = field.storage;
  if (p == nullptr) return 0;
  return static_cast<int16_t>(platform::getUint16(p));
}

void writeFieldShort(const FieldDescriptor& field, int16_t value) {
  uint8_t* p = field.storage;
  if (p == nullptr) return;
  platform::putUint16(p, static_cast<uint16_t>(value));
}

void readFieldText(const FieldDescriptor& field, char* out) {
  int n = 0;
  if (field.storage != nullptr) {
    // The width ends the scan when no terminator comes first, which keeps `out` within width + 1
    // bytes.
    while (n < field.width && field.storage[n] != 0) {
      out[n] = static_cast<char>(field.storage[n]);
      ++n;
    }
  }
  out[n] = '\0';
}

void writeFieldText(const FieldDescriptor& field, const char* text) {
  if (field.storage == nullptr) return;
  int n = 0;
  for (; n < field.width && text[n] != '\0'; ++n) field.storage[n] = static_cast<uint8_t>(text[n]);
  // Blanks cover what a longer earlier text left: "AB" at width 5 takes six bytes, the two
  // letters, three blanks and a 0.
  for (; n < field.width; ++n) field.storage[n] = ' ';
  field.storage[field.width] = 0;
}

void blankField(const FieldDescriptor& field) {
  if (field.storage == nullptr) return;
  switch (kindLetterOf(field.kind)) {
    case 'A':
      std::memset(field.storage, ' ', field.width);
      field.storage[field.width] = 0;
      break;
    case 'B':
      field.storage[0] = ' ';
      break;
    case 'Y':
      field.storage[0] = '_';
      break;
    case 'I':
      std::memset(field.storage, 0, 2);
      break;
    default:
      // The 32-bit kinds: N, $, %, Z and @.
      std::memset(field.storage, 0, 4);
      break;
  }
}

}  // namespace nytax
