#pragma once
// The function-key bar on row 25, drawn from the function-key set in force.
namespace nytax {
struct Program;

// Row 25 from the set in force, then the work area (unless a question is being asked: "No"
// on F10) and the status row are cleared and the lock indicators redrawn.
void drawKeyBar(Program& program);
// Every label and end key to 0; the page-key mode and the wrap result stay.
void clearKeySet(Program& program);

}  // namespace nytax
