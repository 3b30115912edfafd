#pragma once
// The attaching statements, printed as plain pages of 80 columns: a page header with the
// name line and social security number, each statement's titles, its lines, and within
// them the statements that support its lines, then its total.
namespace nytax {
struct Program;

// Every chosen statement not printed yet. PRINT_ESCAPE when the user pressed Esc,
// otherwise PRINT_DONE.
int printStatements(Program& program);
int printStatement(Program& program, int copyIndex);
// The lines of one statement and, in their place, the lines of the statements supporting
// them; marks the statement printed.
int printStatementLines(Program& program, int copyIndex);
void printStatementHeader(Program& program);
void printRuleLine(Program& program);

}  // namespace nytax
