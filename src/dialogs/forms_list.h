#pragma once
// The list of every form copy of the open return, with a selection column: the forms status
// screen of the form-entry screen (open or delete copies), and the list the print menu uses
// to choose the copies to print.
#include <array>
#include <cstdint>

#include "forms/form_copy.h"
#include "ui/keyboard.h"

namespace nytax {
struct Program;

// The order in which form types are listed; within a type its copies follow their chain.
inline constexpr std::array<int, 13> FORM_LIST_ORDER{1, 11, 2, 12, 13, 9, 10, 4, 3, 5, 6, 8, 7};
// Rows of the list per screen.
constexpr int FORM_LIST_ROWS = 14;
// The marks the forms status screen accepts.
constexpr const char* STATUS_MARKS = "RrYyDd_ ";

struct FormsList {
  // FormCopyTable indexes in list order; rows 0 .. lastListIndex are in use.
  std::array<int16_t, MAX_COPIES> formList{};
  int lastListIndex = -1;
  // One mark per row, "_" when the list is built; room for a mark on every copy of a full
  // table, and a terminator.
  std::array<char, MAX_COPIES + 1> formListMarks{};
};

// Fills the list from the current copies and sets every mark to "_".
void buildFormsList(Program& program, FormsList& list);

// Builds the list and shows it under header page `headerPage` (the caller has set
// `allowedMarks`) until Esc, "+", F2 or F10, which it returns. The marks typed are in
// `list.formListMarks`.
KeyCode showFormsList(Program& program, int headerPage, FormsList& list);

}  // namespace nytax
