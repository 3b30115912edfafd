#pragma once
// Where the forms are: beside the program, in the data folder of the prefix it was installed
// under (so that an installation can be moved as a whole), or in the data folder of the build
// tree the program was built in (so that a freshly built program runs from any folder).
#include <filesystem>
#include <initializer_list>

namespace nytax::platform {

// `<folder of the running program>/<relative>` for the first of `relatives` that is a
// folder, else `fallback`. Empty relatives are passed over.
std::filesystem::path installedDataFolder(std::initializer_list<std::filesystem::path> relatives,
                                          const std::filesystem::path& fallback);

}  // namespace nytax::platform
