#pragma once
// A yes/no question asked on the status row over the current screen.
namespace nytax {
struct Program;

// Asks the question; 1 for yes, 0 for no. Typing Y or N answers at once; Enter answers
// what the field holds (no when nothing was typed); F9 is yes, Esc and F10 are no.
int askYesNo(Program& program, const char* question);

}  // namespace nytax
