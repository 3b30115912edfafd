#pragma once
// One print run of the open return: its sets and copies, the printer initialisation at the
// start of each set, and the forms in their printing order.
#include <array>

namespace nytax {
struct Options;
struct PrintStore;

// Where the attaching statements print among the form types.
constexpr int STATEMENTS_ENTRY = 900;
constexpr std::array<int, 14> PRINT_ORDER = {1, 11, 2, 12, 9, 3, 4, 13, 5, 6, 10, STATEMENTS_ENTRY,
                                             8, 7};

// Prints the open return (recalculated by the caller) with the print settings of
// `print.options`. In page-file mode the run prints one copy into the return's file, in
// layout variant 2, without emphasis codes: for this run only, the options are left as
// they were. Each set starts with the name lines, the PCL page setup (printer type 5, not
// building a page file) and the user's set-up bytes; then every copy chosen in
// `print.run.selectedByCopy` prints once per set, repeated as the copies per form ask,
// the attaching statements among them. The caller has set `print.run.sink`, `screen`
// and `selectedByCopy`. PRINT_ESCAPE when the user pressed Esc (a printer then gets its
// line ended, a form feed and its reset codes), otherwise PRINT_DONE. The run's
// copiesPrinted and copiesLeftOut say what printed and what could not (a missing or damaged
// layout, told to the screen).
int printReturn(PrintStore& print);

// Chooses every copy of the return, for a run that prints all forms.
void selectAllCopies(PrintStore& print);

// True when the run's bytes go into the return's ".LDT" file rather than to the printer:
// printing to a file, or building a page file.
bool printRunWritesFile(const Options& options);

}  // namespace nytax
