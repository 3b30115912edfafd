#pragma once
// How a page shows the value of a field, by its kind.
#include "forms/formatting.h"
#include "forms/screen_tables.h"

namespace nytax {

// Room for the text of the widest field's value.
constexpr int FIELD_TEXT_SIZE = 256 + AMOUNT_TEXT_SIZE;

// The text a page shows for the field's value in `out` (FIELD_TEXT_SIZE bytes): amounts
// right-aligned with zero blank (a "Z" or "@" zero shows "0.00"), a text with its trailing
// blanks as underscores. False for the kinds shown as their one character.
bool fieldValueText(const FieldDescriptor& field, char* out);

}  // namespace nytax
