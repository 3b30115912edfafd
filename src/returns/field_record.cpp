/*
 * Turns one field of the current copy into a return-file record, or into nothing when the field
 * still looks new. isInitialValue judges the stored bytes by kind, and appendFieldRecord combines
 * that with the status byte to choose between no record, a bare head, and a head with the value.
 */
#include "returns/field_record.h"

#include <cstring>

#include "forms/field_kinds.h"
#include "returns/return_file.h"
#include "returns/return_store.h"

namespace nytax {
namespace {

int textSpaces(const FieldDescriptor& field) {
  int spaces = 0;
  // A text of width 10 has 11 stored bytes, so index 10 is read too. A text emptied to a zero byte
  // counts no spaces and so is not initial.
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
      return platform::getUint16(field.storage) == 0;
    default:
      return platform::getUint32(field.storage) == 0;
  }
}

int fieldValueBytes(const FieldDescriptor& field) { return kindValueSize(field.kind, field.width); }

void appendFieldRecord(const ReturnStore& returns, int fieldNumber, std::vector<uint8_t>& records) {
  const FieldDescriptor& field = returns.screens.currentFields[fieldNumber];
  const uint8_t status = returns.screens.currentFieldStatus[fieldNumber];
  const bool changed = !isInitialValue(field);
  if (!changed && status == 0) return;
  const bool text = kindLetterOf(field.kind) == 'A';
  // A blank text with its status set gets the head alone, while a zero number in the same state
  // still carries its value bytes.
  const int valueBytes =
      field.storage != nullptr && (changed || !text) ? fieldValueBytes(field) : 0;
  const size_t start = records.size();
  records.resize(start + FIELD_RECORD_HEAD + valueBytes);
  uint8_t* record = records.data() + start;
  platform::putUint16(record, static_cast<uint16_t>(FIELD_RECORD_HEAD + valueBytes));
  record[2] = RECORD_FIELD;
  platform::putUint16(record + 3, static_cast<uint16_t>(fieldNumber));
  record[5] = field.kind;
  record[6] = status;
  if (valueBytes > 0) std::memcpy(record + FIELD_RECORD_HEAD, field.storage, valueBytes);
}

}  // namespace nytax
