#pragma once
// Work files left behind by runs that ended without removing them (killed with SIGKILL, a
// power cut). A run holds a lock on its work file while it uses it; a file nobody holds a
// lock on belongs to no living run, and the next run removes it.
#include <filesystem>
#include <string>

namespace nytax::cli {

// Takes the lock on the open work file and returns the descriptor that holds it, which
// stays open for as long as the file is used.
int lockWorkFile(int descriptor);

// Removes every work file of `folder` ("W" and seven hex digits, then `extension`) that no
// run holds a lock on and that has not been touched for a few seconds: a run that has just
// made its file and not yet locked it keeps it.
void removeStaleWorkFiles(const std::filesystem::path& folder, const std::string& extension);

}  // namespace nytax::cli
