#include "returns/field_record.h"

#include <array>
#include <cstring>

#include "forms/field_kinds.h"
#include "returns/return_file.h"
#include "returns/return_store.h"

namespace nytax {
namespace {

int textSpaces(const FieldDescriptor& field) {
  int spaces = 0;
  for (int i = 0; i <= field.width && field.storage[i] != 0; ++i) {
    if (field.storage[i] == ' ') ++spaces;
  }
  return spaces;
}

}  // namespace

bool isInitialValue(const FieldDescriptor& field) {
  if (field.storage == nullptr) return true;
  switch (kindLetterOf(field.kind)) {
    case 'A':
      return textSpaces(field) >= field.width;
    case 'B':
      return field.storage[0] == ' ';
    case 'Y':
      return field.storage[0] == '_';
    case 'I':
      return getUint16(field.storage) == 0;
    default:
      return getUint32(field.storage) == 0;
  }
}

int fieldValueBytes(const FieldDescriptor& field) { return kindValueSize(field.kind, field.width); }

bool writeFieldRecord(ReturnStore& program, int handle, int fieldNumber) {
  const FieldDescriptor& field = program.screens.currentFields[fieldNumber];
  const uint8_t status = program.screens.currentFieldStatus[fieldNumber];
  std::array<uint8_t, FIELD_RECORD_HEAD + 256> record{};
  record[2] = RECORD_FIELD;
  putUint16(record.data() + 3, static_cast<uint16_t>(fieldNumber));
  record[5] = field.kind;
  record[6] = status;
  const bool changed = !isInitialValue(field);
  if (!changed && status == 0) return true;
  int length = FIELD_RECORD_HEAD;
  const bool text = kindLetterOf(field.kind) == 'A';
  if (field.storage != nullptr && (changed || !text)) {
    const int bytes = fieldValueBytes(field);
    std::memcpy(record.data() + length, field.storage, bytes);
    length += bytes;
  }
  putUint16(record.data(), static_cast<uint16_t>(length));
  uint32_t written = 0;
  program.files().write(handle, record.data(), length, written);
  return written == static_cast<uint32_t>(length);
}

}  // namespace nytax
