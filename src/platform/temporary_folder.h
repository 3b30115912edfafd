#pragma once
// The host's folder for temporary files (TMPDIR, else /tmp).
#include <filesystem>

namespace nytax::platform {

// Never throws: a TMPDIR that names no folder is returned as it is, so that making a file
// there fails and says why, instead of an exception ending a print run.
std::filesystem::path temporaryFolder();

}  // namespace nytax::platform
