#pragma once
// The form-entry keys whose work belongs to other parts of the program: saving, priming
// from the federal return and printing. The driver calls these; each leaves the screen for
// the driver to redraw. (The forms status screen of F8 is runStatusScreen.)
namespace nytax {
struct Program;

// F2: the save screen. 1 when the return was saved, 0 when it was not.
int saveFromEntry(Program& program);
// F3: priming the return from a federal return file.
void primeFromEntry(Program& program);
// F7: printing the return in memory.
void printFromEntry(Program& program);

}  // namespace nytax
