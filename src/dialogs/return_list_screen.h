#pragma once
// The list screen shared by loading, restoring, deleting, printing and priming: 13 rows a
// page, a selection column per row, and the title page of the task drawn with it.
#include <string_view>

#include "returns/return_directory.h"
#include "ui/keyboard.h"

namespace nytax {
struct Program;

// Shows the `count` listed names with their summaries until F2 or "+" (result 0), Esc or
// F10 (that key), or F3 (the list is made stale; F3). PgUp and PgDn page by 13 rows and
// keep the marks typed. The marks are filled with "_" first.
KeyCode showReturnDirectory(Program& program, int count, int titlePage, SelectionMarks& marks);

// Lists the files and lets the user mark them: 1 when confirmed (the marks upper-cased),
// 0 when there is no file, the Esc key code when the user left.
int chooseReturns(Program& program, std::string_view directory, std::string_view extension,
                  int titlePage, SelectionMarks& marks);

}  // namespace nytax
