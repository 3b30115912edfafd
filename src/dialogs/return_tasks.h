#pragma once
// The main menu's tasks on saved returns: loading one, restoring backups, deleting.
namespace nytax {
struct Program;

// The question asked once before the marked returns are deleted.
constexpr const char* DELETE_QUESTION = "Press Y to confirm delete of tax files ==>";

// Lists the ".NY9" files and loads the first one marked "Y". 1 when a return was loaded,
// 0 when there is none, the Esc key code otherwise.
int loadReturnFromList(Program& program);

// Lists the ".BAK" files; each one marked "R" changes places with its return's ".NY9", so
// that the ".BAK" then holds the version it replaced. Results as chooseReturns.
int restoreBackups(Program& program);

// Lists the ".NY9" files and, after one confirmation, deletes each one marked "D" (its
// ".BAK" stays). Results as chooseReturns.
int deleteReturns(Program& program);

}  // namespace nytax
