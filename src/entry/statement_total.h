#pragma once
// The running total of a statement copy (form type 7), kept current while its amounts are
// edited.
namespace nytax {
struct Program;

// Adds up the current statement copy's 45 amounts into its total line and shows the total
// where the page `page` shows it.
void updateStatementTotal(Program& program, int page);

}  // namespace nytax
