#include <algorithm>
#include <string>
#include <string_view>

#include "forms/screen_definition.h"

namespace nytax {
namespace {

// The text up to its terminator, as the fixed-width fields hold it.
std::string_view untilTerminator(std::string_view text) {
  return text.substr(0, std::min(text.find('\0'), text.size()));
}

}  // namespace

// A directory longer than a bare drive ("C:" or "A:\") gets a backslash before the name;
// the length counts trailing blanks, so a drive typed into a blank-padded field names its
// root. Blanks never reach DOS.
std::string buildPath(std::string_view directory, std::string_view name,
                      std::string_view extension) {
  directory = untilTerminator(directory);
  std::string path(directory);
  if (directory.size() > 3) path += '\\';
  path += untilTerminator(name);
  path += untilTerminator(extension);
  std::erase(path, ' ');
  return path;
}

}  // namespace nytax
