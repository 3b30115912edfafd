#pragma once
// The copies of supporting forms attached to the lines of other forms: creating the copy
// that belongs to a line, within the limits on the number and depth of copies, and finding
// the copies attached to one line.
#include <array>
#include <cstdint>

#include "forms/form_copy.h"

namespace nytax {
struct FormStore;

// Depth of a copy that can have no supporting copies.
constexpr int MAX_CHAIN_DEPTH = 9;
// Free bytes the work drive needs before a copy of a multi-copy type is created.
constexpr int32_t WORK_SPACE_RESERVE = 20000;

// The copies attached to one line, in their type's order.
struct LineCopies {
  std::array<int16_t, MAX_COPIES> copies{};
  int count = 0;
};

// A new copy of `formType` attached to field row `fieldRow` of copy `parentCopy` (whose form
// is current): its index, or -1 after the message of the last failing check.
int createSupportingCopy(FormStore& forms, int formType, int parentCopy, int fieldRow);

// The copies of `formType` attached to field row `fieldRow` of copy `parentCopy`.
LineCopies collectLineCopies(FormStore& forms, int parentCopy, int formType, int fieldRow);

}  // namespace nytax
