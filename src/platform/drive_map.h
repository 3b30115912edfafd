#pragma once
// Drive letters mapped to host folders, and DOS paths resolved to host paths.
//
// Drive C is the folder the program was started in; any other letter X is mapped by the
// environment variable NYTAX89_DRIVE_X. Every drive's current folder is its root, so
// "C:NAME" and "C:\NAME" name the same file. Both '\' and '/' separate folders, "." and
// ".." work as in DOS (".." at the root is refused, so no path leaves its drive's
// folder), and each component is looked up on the host without regard to case.
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/folder_names.h"

namespace nytax::platform {

using Environment = std::function<std::optional<std::string>(const std::string&)>;

// A DOS path resolved on the host.
struct ResolvedPath {
  char drive = 'C';
  std::filesystem::path folder;  // host folder holding the last component
  std::string dosName;           // last component in DOS form (may hold wildcards)
  std::filesystem::path host;    // existing entry matched regardless of case, else
                                 // folder / dosName (the upper-case name to create)
  bool exists = false;
};

class DriveMap {
 public:
  DriveMap(std::filesystem::path startFolder, Environment environment);

  // The host folder of a drive letter (either case): DOS_OK, DOS_INVALID_DRIVE when
  // the letter is not mapped, DOS_DRIVE_NOT_READY when its folder is missing or cannot
  // be read. A drive found ready is not checked again (resolve sees it go).
  int driveFolder(char letter, std::filesystem::path& out) const;

  // Resolves `dosPath`. Errors: DOS_INVALID_DRIVE, DOS_DRIVE_NOT_READY, and
  // DOS_PATH_NOT_FOUND for a refused name or a missing folder on the way. A drive whose
  // folder was ready and can no longer be read on the way is not ready.
  int resolve(std::string_view dosPath, bool allowWildcards, ResolvedPath& out) const;

  // The entry of `folder` whose name is `dosName` regardless of case (an exact match
  // preferred), or nothing. `folderRead` is cleared when the folder cannot be read.
  std::optional<std::filesystem::path> findEntry(const std::filesystem::path& folder,
                                                 const std::string& dosName,
                                                 bool& folderRead) const;

 private:
  // Walks the folder components below the drive's root.
  int walkFolders(const std::vector<std::string_view>& folders, std::filesystem::path& folder,
                  bool& folderRead) const;
  // The drive's folder as the environment maps it, checked to be a folder that can be read.
  int checkDrive(char upper, std::filesystem::path& out) const;
  // A ready drive whose folder could not be read: checked again, and kept only when it is
  // still ready.
  bool stillReady(char upper) const;

  std::filesystem::path startFolder_;
  Environment environment_;
  // The drives found ready, by letter. Every path names its drive and a run opens files by
  // the hundred; the folder of a drive is checked once, and again only when a folder on
  // its way cannot be read.
  mutable std::map<char, std::filesystem::path> readyDrives_;
  // Each file the program opens that is not there under its DOS name has its folder read,
  // and a folder of a preparer's returns can hold thousands of entries.
  mutable FolderNames names_;
};

}  // namespace nytax::platform
