#pragma once
// The start of a command that writes a new return file: the output checked, and a new,
// empty return of a main form on the headless session, as the main menu starts one.
#include <string>

namespace nytax::cli {
class HeadlessSession;
struct HostFile;

// A usage error when the file's extension is not `extension` ("the ROLE must be a file
// NAME.EXT").
void requireExtension(const HostFile& file, const char* extension, const char* role);

// A file error when the output exists already (which --force allows).
void refuseExisting(const HostFile& output);

// Copy 0 of a new return of `formType` on a new work file; CommandFailure with the
// program's message when its screen file cannot be loaded.
void startReturn(HeadlessSession& headless, int formType);

}  // namespace nytax::cli
