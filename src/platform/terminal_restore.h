#pragma once
// Putting the terminal back however the program ends: at a normal end, after a fatal
// error, on SIGINT, SIGTERM or SIGHUP (the program then ends with 128 + the signal
// number) and on SIGQUIT or a crash (SIGSEGV, SIGBUS, SIGABRT, SIGFPE, which then take
// their course). While the program accepts ending requests (ending_request.h), SIGTERM and
// SIGHUP are only noted, so that it ends through its own path; a second one ends it at
// once. Wherever a handler ends the program it removes the work file it was told of.
#include <filesystem>

namespace nytax::platform {

// Remembers the terminal modes as the user had them; called before the screen is set up.
void rememberTerminalModes();

// Installs the signal handlers and the exit hook; called after the screen is set up,
// because curses installs handlers of its own when it starts.
void installTerminalRestore();

// Leaves the full screen and puts the remembered modes back. Safe to call more than once
// and when the screen was never set up.
void restoreTerminal();

// Bytes the terminal is sent whenever the program leaves it, beside what curses sends (the
// mouse reports turned off); at most a few dozen. Bytes given before are not added again.
void sendWhenLeaving(const char* bytes);

// Ctrl-Z: leaves the full screen as restoreTerminal() does and stops the program's process
// group, as the terminal itself stops a program that reads lines; returns once the shell
// has continued it (fg). The caller then paints the screen again, which takes the terminal
// back into the program's modes. Where no shell can continue it (an orphaned process
// group, or the stop ignored by whoever started the program), the stop does not take place
// and it returns at once.
void suspendToShell();

// The file a signal that ends the program at once removes (the work file); an empty path
// forgets it.
void removeOnAbruptEnd(const std::filesystem::path& file);

}  // namespace nytax::platform
