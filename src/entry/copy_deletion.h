#pragma once
// Deleting form copies from the open return: a copy goes with every copy that supports it,
// the later copies of its type are renumbered, and the table's gaps are closed afterwards.
namespace nytax {
struct Program;

// Deletes copy `copyIndex` and, first, every copy attached to it: their values are blanked,
// the parent's supported lines cleared and unmarked, and the later copies of the type
// renumbered (for the earnings-tax forms their carried results move with them). The entry
// is left free (form type 0) for compactCopyTable.
void deleteCopy(Program& program, int copyIndex);

// Closes the gaps that deletions left in the FormCopyTable, moving the later entries down
// and every link with them, then marks each parent line again with its copy's new index.
void compactCopyTable(Program& program);

}  // namespace nytax
