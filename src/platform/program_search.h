#pragma once
// Finding the program a printer command runs, as the shell would find it on the PATH.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace nytax::platform {

// The executable file `name` names: itself when it holds a '/', else the first match in
// the folders of `searchPath` (colon-separated; an empty entry is the current folder). An
// empty `searchPath` finds nothing.
std::optional<std::filesystem::path> findProgram(std::string_view name,
                                                 std::string_view searchPath);

// The program word of a shell command: the first word after any leading variable
// assignments ("LANG=C lp -o raw" gives "lp"). Empty when the command has no plain first
// word (it starts with a quote, an expansion or a shell operator): only running it tells.
std::string commandProgram(std::string_view command);

}  // namespace nytax::platform
