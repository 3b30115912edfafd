#pragma once
// The file work the compilers share: reading a source whole, writing an output so that a
// failed build leaves no half file, and reporting diagnostics on standard error.
#include <string>
#include <vector>

#include "screens/screen_source.h"

namespace nytax::screens {

// False, after saying so on standard error, when the file cannot be read.
bool readWholeFile(const std::string& path, std::string& contents);

// Written under a temporary name and renamed; false, after saying so, when it fails.
bool writeWholeFile(const std::string& path, const std::string& bytes);

// Prints each diagnostic on standard error; true when there is none.
bool reportDiagnostics(const std::vector<Diagnostic>& errors);

}  // namespace nytax::screens
