#pragma once
// Supporting forms attached to the lines of other forms: finding or creating the copy that
// belongs to a line, the limits on the number and depth of copies, and the list of the
// copies attached to one line.
#include <array>
#include <cstdint>

#include "forms/form_copy.h"

namespace nytax {
struct Program;

// Entries the list page shows at a time.
constexpr int LINE_COPIES_ROWS = 14;
// Depth of a copy that can have no supporting copies.
constexpr int MAX_CHAIN_DEPTH = 9;
// Free bytes the work drive needs before a copy of a multi-copy type is created.
constexpr int32_t WORK_SPACE_RESERVE = 20000;

// The copies attached to one line, in their type's order.
struct LineCopies {
  std::array<int16_t, MAX_COPIES> copies{};
  int count = 0;
};

// F6 on field row `fieldRow` of copy `parentCopy` (whose form is current): the index of
// the copy to open, or -1 when nothing is to be opened (a message was shown or the user
// cancelled).
int openSupportingForm(Program& program, int parentCopy, int fieldRow);

// A new copy of `formType` attached to the line: its index, or -1 after the message of the
// last failing check.
int createSupportingCopy(Program& program, int formType, int parentCopy, int fieldRow);

// The list of the line's copies on the main screen's page 12: the chosen or newly created
// copy's index, or -1 when the user left the list.
int chooseSupportingCopy(Program& program, int formType, int parentCopy, int fieldRow);

// The copies of `formType` attached to field row `fieldRow` of copy `parentCopy`.
LineCopies collectLineCopies(Program& program, int parentCopy, int formType, int fieldRow);

}  // namespace nytax
