/*
 * Gives computations typed access to a form line by type and row, finding its bytes through the
 * storage layout and not through the screen's field table. Each reader and writer asks placeOf for
 * the bytes; a row without a place reads as zero or empty, and a write to it stores nothing.
 * writeMoney also reports the line to the too-large lines, while leftAlone looks at the status
 * bytes instead of the values.
 */
#include "forms/form_fields.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "forms/form_store.h"
#include "forms/storage_layout.h"
#include "platform/little_endian.h"

namespace nytax {
namespace {

// The row's bytes in its data area, or null when the row has no place there of `size` bytes.
const uint8_t* placeOf(const FormStore& forms, int formType, int row, int size) {
  const int offset = fieldOffset(formType, row);
  if (offset < 0) return nullptr;
  if (isMainForm(formType)) {
    // The whole value must fit, not just its first byte: for 4 bytes the last offset accepted is
    // RESIDENT_AREA_SIZE - 4.
    if (offset + size > RESIDENT_AREA_SIZE) return nullptr;
    return forms.data.resident.data() + offset;
  }
  if (offset + size > PAGED_AREA_SIZE) return nullptr;
  return forms.data.paged.data() + offset;
}

uint8_t* placeOf(FormStore& forms, int formType, int row, int size) {
  // std::as_const selects the const overload; without it this function would call itself. Casting
  // const away is valid because `forms` is not const here.
  return const_cast<uint8_t*>(placeOf(std::as_const(forms), formType, row, size));
}

}  // namespace

Money readMoney(const FormStore& forms, int formType, int row) {
  const uint8_t* place = placeOf(forms, formType, row, 4);
  return place ? static_cast<Money>(platform::readLittleEndian(place, 4)) : 0;
}

void writeMoney(FormStore& forms, int formType, int row, Money value) {
  if (uint8_t* place = placeOf(forms, formType, row, 4)) {
    platform::writeLittleEndian(place, 4, static_cast<uint32_t>(value));
  }
  // A main form is copy 0; for a supporting type the values in the paged area belong to its
  // resident copy.
  const int copyIndex = isMainForm(formType) ? 0 : forms.formTypes[formType].residentCopy;
  // Reported even when the row has no place and nothing was stored.
  forms.tooLargeLines.noteWritten(formType, copyIndex, row);
}

int16_t readShort(const FormStore& forms, int formType, int row) {
  const uint8_t* place = placeOf(forms, formType, row, 2);
  return place ? static_cast<int16_t>(platform::readLittleEndian(place, 2)) : 0;
}

void writeShort(FormStore& forms, int formType, int row, int16_t value) {
  if (uint8_t* place = placeOf(forms, formType, row, 2)) {
    platform::writeLittleEndian(place, 2, static_cast<uint16_t>(value));
  }
}

char readChar(const FormStore& forms, int formType, int row) {
  const uint8_t* place = placeOf(forms, formType, row, 1);
  return place ? static_cast<char>(*place) : '\0';
}

void writeChar(FormStore& forms, int formType, int row, char value) {
  if (uint8_t* place = placeOf(forms, formType, row, 1)) *place = static_cast<uint8_t>(value);
}

// The view points into the data area itself, so a later write or a change of the paged type alters
// what it shows.
std::string_view readText(const FormStore& forms, int formType, int row) {
  const int room = fieldRoom(formType, row);
  if (room <= 0) return {};
  const char* place = reinterpret_cast<const char*>(placeOf(forms, formType, row, room));
  if (!place) return {};
  const char* end = std::find(place, place + room - 1, '\0');
  return std::string_view(place, static_cast<size_t>(end - place));
}

void writeText(FormStore& forms, int formType, int row, std::string_view text) {
  const int room = fieldRoom(formType, row);
  if (room <= 0) return;
  uint8_t* place = placeOf(forms, formType, row, room);
  if (!place) return;
  // One byte is kept for the terminator: with room 5, "ABCDEFG" is stored as "ABCD" and a 0. Bytes
  // after the terminator keep their old contents.
  const size_t length = std::min(text.size(), static_cast<size_t>(room - 1));
  std::memcpy(place, text.data(), length);
  place[length] = 0;
}

// A row or type out of range counts as not left alone.
bool leftAlone(const FormStore& forms, int formType, int row) {
  if (row < 0 || row >= MENU_FIELD_CAPACITY) return false;
  // Both main forms keep their status under the resident form's type, the same mapping as in
  // fieldStatusOf.
  const int statusType = formType == FORM_NONRESIDENT ? FORM_RESIDENT : formType;
  if (statusType < 0 || statusType >= static_cast<int>(forms.data.fieldStatus.size())) {
    return false;
  }
  return forms.data.fieldStatus[statusType][row] != 0;
}

}  // namespace nytax
