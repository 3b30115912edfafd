#pragma once
// The largest return a preparer can have, on the shipped forms: the sample return with every
// supporting form a resident return takes and attaching statements until the copy table's
// 100 copies are used, each filled in, recalculated and saved as a return file.
#include <filesystem>

namespace nytax::bench {

// Writes the return as `file`, reading the shipped forms and the sample from `dataFolder`.
// Ends the run with a message when it cannot.
void writeLargeReturn(const std::filesystem::path& dataFolder, const std::filesystem::path& file);

}  // namespace nytax::bench
