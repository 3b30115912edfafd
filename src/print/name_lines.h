#pragma once
namespace nytax {
struct PrintStore;

// The joint name line (at most 52 characters) and the full names of taxpayer and spouse,
// from the main form in memory.
void buildNameLines(PrintStore& print);

}  // namespace nytax
