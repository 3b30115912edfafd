#pragma once
// The function-key bar on row 25, drawn from the function-key set in force.
namespace nytax {
struct Program;

// Label index of "  No  ": a bar with it on F10 asks a question over the current screen.
constexpr int LABEL_NO = 12;
// Each key takes this many columns of the bar: F1 in columns 1 to 8, F10 in 73 to 80.
constexpr int KEY_BAR_KEY_WIDTH = 8;

// Row 25 from the set in force, then the work area (unless a question is being asked) and
// the status row are cleared and the lock indicators redrawn.
void drawKeyBar(Program& program);
// Every label and end key to 0; the page-key mode and the wrap result stay.
void clearKeySet(Program& program);

}  // namespace nytax
