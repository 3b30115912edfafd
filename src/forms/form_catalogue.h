#pragma once
// The form catalogue "NYFORMS.S89": one text line per form type, read once at start-up
// into the FormTypeTable.
#include <cstdint>

namespace nytax {
struct FormStore;
struct FormTypeTable;

constexpr const char* CATALOGUE_FILE_NAME = "NYFORMS.S89";

// True when the catalogue was read (an empty one included), false when it cannot be
// opened or is unusable: a line of more than 119 characters, a line with fewer than four
// commas, or names or titles that overflow their pools. On false the table is unchanged.
bool loadFormCatalogue(FormStore& forms);

// Sets the built-in FormData sizes of form types 1 to 13.
void setBuiltInDataSizes(FormTypeTable& table);

}  // namespace nytax
