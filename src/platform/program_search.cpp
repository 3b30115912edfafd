/*
 * Finds which program a shell command would start and where it lies, without running a shell.
 * commandProgram picks the program word out of the text, and findProgram looks for an executable
 * file of that name.
 */
#include "platform/program_search.h"

#include <sys/stat.h>
#include <unistd.h>

namespace nytax::platform {
namespace {

constexpr std::string_view BLANKS = " \t\n";
// Characters that end a plain word or make its meaning depend on the shell.
constexpr std::string_view SHELL_METACHARACTERS = " \t\n;&|<>()`$\"'\\*?[]{}~#";

// The regular-file test is needed because folders usually carry execute permission too.
bool isExecutableFile(const std::filesystem::path& path) {
  struct stat info;
  return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
         ::access(path.c_str(), X_OK) == 0;
}

// "LANG=C" counts as an assignment; "=C" has no name, and "./a=b" has a slash before the sign, so
// both are program words.
bool isAssignment(std::string_view word) {
  const size_t equals = word.find('=');
  return equals != std::string_view::npos && equals > 0 &&
         word.substr(0, equals).find('/') == std::string_view::npos;
}

}  // namespace

std::optional<std::filesystem::path> findProgram(std::string_view name,
                                                 std::string_view searchPath) {
  if (name.empty()) return std::nullopt;
  if (name.find('/') != std::string_view::npos) {
    if (isExecutableFile(std::filesystem::path(name))) return std::filesystem::path(name);
    return std::nullopt;
  }
  if (searchPath.empty()) return std::nullopt;
  size_t start = 0;
  for (;;) {
    const size_t end = searchPath.find(':', start);
    // For the last entry `end` is npos and the count is huge, which substr cuts to the remaining
    // text.
    std::string_view folder = searchPath.substr(start, end - start);
    if (folder.empty()) folder = ".";
    std::filesystem::path candidate = std::filesystem::path(folder) / name;
    if (isExecutableFile(candidate)) return candidate;
    if (end == std::string_view::npos) return std::nullopt;
    start = end + 1;
  }
}

std::string commandProgram(std::string_view command) {
  for (;;) {
    const size_t start = command.find_first_not_of(BLANKS);
    if (start == std::string_view::npos) return {};
    command.remove_prefix(start);
    const size_t end = command.find_first_of(SHELL_METACHARACTERS);
    const std::string_view word = command.substr(0, end);
    if (word.empty()) return {};
    if (!isAssignment(word)) return std::string(word);
    // For "LANG=C lp" this drops "LANG=C" and the next pass finds "lp". With a quoted value, as in
    // A="b c" lp, only A= is dropped; the next pass meets the quote and gives an empty answer.
    command.remove_prefix(word.size());
  }
}

}  // namespace nytax::platform
