#pragma once
// Builds returns the way the form-entry screens leave them: screen files whose fields follow
// the storage layout, and supporting copies attached to lines of other copies.
#include <string>

#include "ui/program.h"

namespace nytax::testing {

// One field per layout row of the type, 18 to a page, its kind chosen by the room the row
// has: one byte a character, two a count, four an amount, more a text filling the room.
std::string layoutScreenFile(int formType);

// Makes the copy the resident copy of its type, with its type current. 1 when every
// transfer through the work file succeeded, 0 otherwise.
int useCopy(Program& program, int index);

// Attaches a new copy of `formType` to line `parentField` of copy `parent`, as the Supp key
// does, and leaves it resident. The parent's line points at the first copy attached to it.
// Returns the new copy's index, or -1 when a transfer through the work file failed.
int attachCopy(Program& program, int formType, int parent, int parentField);

}  // namespace nytax::testing
