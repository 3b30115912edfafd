#pragma once
// Program start-up and shutdown: the start of the run on the screen, and the farewell that
// writes the options back and removes the work file.
#include "session/session_start.h"

namespace nytax {
struct Program;

constexpr int EXIT_NORMAL = 0;

// The start of the run (session_start.h) with the screen's own steps: the cursor hidden,
// the colours of the options, the screen cleared, the main menu's choice bound. A fatal
// start-up error shows its message, gives the cursor its shape back and leaves as
// FatalStartupError, which program entry ends with EXIT_FATAL.
void startUp(Program& program);
// Writes the options back, removes the work file and shows the farewell screen.
void sayFarewell(Program& program);

// Closes and removes the work file.
void removeWorkFile(Program& program);
// The end when the program was asked to end (platform::ProgramEnding): unsaved work is
// kept in its rescue file and the work file removed; "RO89.OPT" stays as it was.
void endOnRequest(Program& program);

// Start-up, the main menu until the user quits, the farewell: EXIT_NORMAL. Asked to end,
// endOnRequest and 128 + the signal. A fatal start-up error leaves as FatalStartupError.
int runProgram(Program& program);

// The farewell screen's lines, also for the terminal once it is restored.
constexpr const char* FAREWELL_TEXT = "THANK YOU for using Orvale";
constexpr const char* PUBLISHER_ADDRESS = "Orvale Software, P.O. Box 8900, Albany, NY";
constexpr const char* PUBLISHER_POSTAL_CODE = "12208";

}  // namespace nytax
