#pragma once
// The printer test before a print run.
namespace nytax {
struct Program;

// Whether the run's output goes into a file (printing to a file, or building a page file)
// rather than to the printer port.
bool printsIntoFile(const Program& program);

// 1 to go on, 0 to cancel. A run into a file needs no printer; a port that is not ready
// shows why it is not, and the key read then decides: Esc cancels, any other key goes on.
int checkPrinterReady(Program& program);

// The printer port of the settings (1 for LPT1).
int printerPortNumber(const Program& program);

}  // namespace nytax
