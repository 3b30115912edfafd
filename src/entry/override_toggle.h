#pragma once
// The override key: a calculated line (marked "C" three columns left of its field) is
// taken out of the recalculation and marked "O", or given back to it.
namespace nytax {
struct Program;

// On field `field` of the current form; a field without a "C" or "O" mark is left alone.
// Returns the message that tells the user what changed (17 overridden, 18 calculated
// again), 0 when nothing did. The caller shows it once the page has been redrawn, so that
// the result line does not hide it.
int toggleOverride(Program& program, int field);

}  // namespace nytax
