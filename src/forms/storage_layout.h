#pragma once
// Where every field row of every form type keeps its value: one table, used by the
// program (the storage binding) and by the screen compiler (its checks).
#include <cstdint>

namespace nytax {

// Number of field rows in the form type's layout (0 for types 0 and 14).
int layoutRowCount(int formType);

// Offset of the row's value from the start of its form type's data area; -1 outside the
// layout.
int fieldOffset(int formType, int row);

// Bytes from the row's offset to the next offset used by any row of the same layout (for
// types 1 and 11, of either layout), or to the end of the form data; 0 outside the layout.
int fieldRoom(int formType, int row);

}  // namespace nytax
