#pragma once
// Writes a described state return as a ".NY9" file through the program's own save, so that
// the sample is exactly what the save screen writes for that return.
#include <filesystem>

#include "samples/return_source.h"

namespace nytax::samples {

// Fills the return in on the shipped forms of `dataFolder`, recalculates it as F4 does,
// and saves it to the host file `output` (replaced when it exists).
void writeSampleReturn(const ReturnSource& source, const std::filesystem::path& dataFolder,
                       const std::filesystem::path& output);

}  // namespace nytax::samples
