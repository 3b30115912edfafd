#pragma once
// The attaching statements, printed as plain pages of 80 columns: a page header with the
// name line and social security number, each statement's titles, its lines, and within
// them the statements that support its lines, then its total.
namespace nytax {
struct PrintStore;

// Every chosen statement not printed yet. PRINT_ESCAPE when the user pressed Esc,
// otherwise PRINT_DONE.
int printStatements(PrintStore& print);
int printStatement(PrintStore& print, int copyIndex);
// The lines of one statement and, in their place, the lines of the statements supporting
// them; marks the statement printed.
int printStatementLines(PrintStore& print, int copyIndex);
void printStatementHeader(PrintStore& print);
void printRuleLine(PrintStore& print);

}  // namespace nytax
