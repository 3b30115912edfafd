#pragma once
// Printing saved returns, from the main menu: several marked returns in one run.
namespace nytax {
struct FormStore;
struct Program;

// Re-creates the work file before each return is loaded (openWorkFile of
// session/work_file_check.h, with its menu character).
using WorkFileOpener = int (*)(FormStore& forms, char menuCharacter);

// Lists the ".NY9" files under page 3; after the print settings and the printer test, each
// return marked "Y" is loaded, recalculated and printed in list order, into its own ".LDT"
// file when printing to a file. A return that does not load is skipped (its message has
// been shown) and leaves no return in memory. Esc during a run, or output that failed,
// ends the batch. 0 when there is no saved return, 1 otherwise.
int printFromMenu(Program& program, WorkFileOpener openWorkFile);

}  // namespace nytax
