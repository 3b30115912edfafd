#pragma once
// Which copies of the open return a print run prints.
namespace nytax {
struct Program;

// Fills the run's selection: every copy when all forms are printed, else the copies marked
// "Y" on the forms list under page 17. 1 to print, the Esc key code when the user left the
// list with Esc or F10.
int choosePrintedCopies(Program& program);

}  // namespace nytax
