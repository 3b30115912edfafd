#pragma once
// Writing a federal return file the way a return is saved: under a fresh name beside the
// file it replaces, flushed to the disk, then renamed over it in one step, holding the
// name's lock against other saves meanwhile.
#include <string_view>

#include "returns/federal_file.h"

namespace nytax {
struct ReturnStore;

// Writes `federal` as the file at the DOS path, replacing the file there. True when it is
// written and in place; false after a message (10 for a drive error, 6 for a name DOS
// refuses, 11 for a folder or file the host will not let us write or a name locked too
// long, 5 for a full disk), with the file at the path as it was.
bool writeFederalFile(ReturnStore& returns, std::string_view path, const FederalReturn& federal);

}  // namespace nytax
