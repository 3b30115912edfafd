#pragma once
// Loading and saving the return of a host file the way the main menu and the save screen
// do, with the program's message (and what the host says) as the failure.
#include <string>

#include "cli/command_failure.h"

namespace nytax {
struct Session;
}

namespace nytax::cli {
class HeadlessSession;
struct HostFile;

// The return is known by its file's base name, as the return list names it.
void nameReturn(Session& session, const HostFile& file);

// Fails on the file with the message the program showed (`fallback` when none) and what
// the host says, when it says anything.
[[noreturn]] void failWithShownMessage(const Session& session, const HostFile& file,
                                       const std::string& fallback, const std::string& problem);

// Re-creates the work file, empties the return in memory and loads the file.
void loadHostReturn(HeadlessSession& headless, const HostFile& file);

// Saves the open return as the file with the atomic save of the save screen; with
// `keepBackup` the previous file becomes its ".BAK" first. The file's name must end in
// ".NY9", the name every return file has.
void saveHostReturn(HeadlessSession& headless, const HostFile& file, bool keepBackup);

// The failure of a save of the file that waited in a batch and could not be put in place,
// with the program's message `message`, worded as the failure of any save.
CommandFailure saveFailure(const HostFile& file, int message);

}  // namespace nytax::cli
