#pragma once
// The value of an input field at its storage place: little-endian integers, a single
// character, or a text of the field's width with its terminator.
#include <cstdint>

#include "forms/screen_tables.h"

namespace nytax {

int32_t readFieldLong(const FieldDescriptor& field);
void writeFieldLong(const FieldDescriptor& field, int32_t value);
int16_t readFieldShort(const FieldDescriptor& field);
void writeFieldShort(const FieldDescriptor& field, int16_t value);

// Copies the stored text (at most the field's width, up to its terminator) into `out`
// with a terminator; `out` holds width + 1 bytes.
void readFieldText(const FieldDescriptor& field, char* out);
// Stores `text` blank-filled to the field's width, followed by a terminator.
void writeFieldText(const FieldDescriptor& field, const char* text);

// The value a field of a new copy starts with: a blank text, a blank character, "_" for a
// yes/no answer, zero for the numbers.
void blankField(const FieldDescriptor& field);

}  // namespace nytax
