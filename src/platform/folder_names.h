#pragma once
// The names in folders, for finding a DOS name in any case: a folder is read once and its
// names kept while its modification time says they still hold. A folder changed less
// than a second before it is read is read again each time, since a change in the same
// tick of the file system's clock would leave that time as it was.
#include <ctime>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace nytax::platform {

class FolderNames {
 public:
  // Of the folder's names, the one that is `dosName` regardless of case: the exact name, or
  // else the first such name in byte order; none when no name is or the folder cannot be
  // read, which clears `folderRead`.
  std::optional<std::string> find(const std::filesystem::path& folder, const std::string& dosName,
                                  bool& folderRead);

 private:
  struct Listing {
    timespec modified{};
    std::vector<std::string> names;
  };
  std::map<std::filesystem::path, Listing> listings_;
};

}  // namespace nytax::platform
