#pragma once
// The help screen of the function keys in force.
namespace nytax {
struct Program;

// Shows the help text of each of F1..F10 in the set in force and waits for one key. The
// caller redraws its screen and its key bar afterwards.
void showKeyHelp(Program& program);

}  // namespace nytax
