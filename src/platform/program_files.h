#pragma once
// The kinds of file the program keeps for itself, which no output and no printer port may
// ever write into.
#include <filesystem>

namespace nytax::platform {

// ".NY9", ".BAK", ".SAV", ".R89", ".S89", ".P89" (any case) or "RO89.OPT": a return, its
// backup or rescue copy, a federal return, a screen or layout file, the options file.
bool isProgramFileName(const std::filesystem::path& name);

}  // namespace nytax::platform
