/*
 * Takes a federal value into a state field in two stages: the row's field number, the field's
 * storage and the room for the row's kind are checked first, then the writer for that kind stores
 * the bytes. The form is the one whose screen tables are loaded, so the caller must load the
 * target form beforehand.
 */
#include "returns/prime_field_write.h"

#include <algorithm>
#include <cstring>

#include "forms/screen_definition.h"
#include "forms/storage_layout.h"
#include "program.h"
#include "returns/return_file.h"

namespace nytax {
namespace {

// Only the row directly before counts, so rows that sum must stay adjacent: values 2, 1 and 1 from
// three such rows leave 4.
bool addsToPrevious(const PrimeMap& map, int rowIndex) {
  return rowIndex > 0 && map[rowIndex - 1].stateField == map[rowIndex].stateField;
}

// Bytes a value of the kind needs.
int valueBytesOf(char kind, const FieldDescriptor& field) {
  switch (kind) {
    case 'A':
      return field.width + 1;
    case 'B':
      return 1;
    case 'I':
      return 2;
    default:
      return 4;
  }
}

void writeText(const FieldDescriptor& field, const uint8_t* value, int size) {
  const int room = field.width + 1;
  // With width 8 and a 12-byte value, 9 bytes are copied and the last becomes the terminator. A
  // shorter value must bring its own terminator, as none is added.
  const int copied = std::min(size, room);
  std::memcpy(field.storage, value, copied);
  // A text longer than the field is cut to its width.
  if (copied == room) field.storage[field.width] = 0;
}

void writeShort(const FieldDescriptor& field, const uint8_t* value, bool add) {
  // Unsigned addition wraps at 16 bits and suits negative values too: 0xFFFF, which is -1, plus 2
  // stores 1.
  uint16_t result = getUint16(value);
  if (add) result = static_cast<uint16_t>(result + getUint16(field.storage));
  putUint16(field.storage, result);
}

void writeAmount(const FieldDescriptor& field, const uint8_t* value, bool add) {
  uint32_t result = getUint32(value);
  if (add) result += getUint32(field.storage);
  putUint32(field.storage, result);
}

}  // namespace

void writePrimedField(Program& program, const PrimeMap& map, int rowIndex, const uint8_t* value,
                      int size) {
  const PrimeMapRow& row = map[rowIndex];
  const int formType = program.screens.screenTablesType;
  if (row.stateField < 0 || row.stateField > program.formTypes[formType].lastField) return;
  const FieldDescriptor& field = program.screens.currentFields[row.stateField];
  if (field.storage == nullptr) return;
  const char kind = static_cast<char>(row.kind & 0xFF);
  // The row's kind decides the bytes written; they must lie inside the field's own place.
  if (valueBytesOf(kind, field) > fieldRoom(formType, row.stateField)) return;
  const bool add = addsToPrevious(map, rowIndex);
  switch (kind) {
    case 'A':
      writeText(field, value, size);
      break;
    case 'B':
      if (size >= 1) field.storage[0] = value[0];
      break;
    case 'I':
      if (size >= 2) writeShort(field, value, add);
      break;
    default:
      if (size >= 4) writeAmount(field, value, add);
      break;
  }
}

}  // namespace nytax
