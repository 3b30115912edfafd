#pragma once
// Where the installed forms are: beside the program, in the data folder of the prefix it
// was installed under, so that an installation can be moved as a whole.
#include <filesystem>

namespace nytax::platform {

// `<folder of the running program>/<relative>` when that folder exists, else `fallback`.
std::filesystem::path installedDataFolder(const std::filesystem::path& relative,
                                          const std::filesystem::path& fallback);

}  // namespace nytax::platform
