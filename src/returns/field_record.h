#pragma once
// The field records of a return file: which fields get one, and the value bytes by kind.
#include <cstdint>
#include <vector>

#include "forms/screen_tables.h"

namespace nytax {
struct ReturnStore;

// Whether the field holds the value a new copy starts with: a text with at least `width`
// spaces, a blank character, "_" for yes/no, or zero.
bool isInitialValue(const FieldDescriptor& field);

// Bytes of a field's value in its record and in storage: width + 1 for a text, 1, 2 or 4
// for the other kinds.
int fieldValueBytes(const FieldDescriptor& field);

// Appends the record of field `fieldNumber` of the current copy to `records` when the
// field is not at its initial value or its status byte is set.
void appendFieldRecord(const ReturnStore& returns, int fieldNumber, std::vector<uint8_t>& records);

}  // namespace nytax
