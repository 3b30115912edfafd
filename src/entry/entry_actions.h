#pragma once
// The form-entry keys whose work belongs to other parts of the program: saving, priming
// from the federal return, printing and the forms status screen. The driver calls these;
// each leaves the screen for the driver to redraw.
namespace nytax {
struct Program;

// F2: the save screen. 1 when the return was saved, 0 when it was not.
int saveFromEntry(Program& program);
// F3: priming the return from a federal return file.
void primeFromEntry(Program& program);
// F7: printing the return in memory.
void printFromEntry(Program& program);
// F8: the forms status screen. -2 when the user left without acting; -1 when copies were
// deleted or nothing was chosen (the whole return is to be recalculated); otherwise the
// copy index of the copy to open (0 for the main form).
int runStatusScreen(Program& program);

}  // namespace nytax
