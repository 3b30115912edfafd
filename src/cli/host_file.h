#pragma once
// A file named on the command line: an ordinary host path whose folder becomes a drive
// letter of the file layer, and whose name must be one DOS shows as it stands (up to 8
// characters, a dot and up to 3), since the program names its files that way.
#include <filesystem>
#include <string>

#include "platform/dos_files.h"

namespace nytax::cli {
class HostDrives;

struct HostFile {
  std::string argument;        // as typed, for messages
  std::filesystem::path host;  // absolute
  std::string folder;          // the folder's drive, "Z:"
  std::string dosPath;         // "Z:\NAME.EXT"
  std::string baseName;        // "NAME", upper case
  std::string extension;       // ".EXT", upper case, or empty
};

// Maps the file's folder; a name that is no DOS name is a usage error.
HostFile mapHostFile(HostDrives& drives, const std::string& argument);

// The file layer matches names regardless of case. When the folder holds another file
// whose name differs only in case, the DOS path would reach that one instead: refused as
// a file error, so that no command reads or replaces a file it was not given. So is a
// file that is not a regular one (a device, a pipe, a folder).
void requireSameFile(platform::DosFiles& files, const HostFile& file);

// What the host says about reading the file, or about writing into its folder, when it
// refuses ("No such file or directory", "Permission denied"); empty when it does not.
std::string readProblem(const HostFile& file);
std::string writeProblem(const HostFile& file);

// What to say when the host refused to let a save write into the file's folder (no
// permission, a read-only file system) with `hostError`; empty for any other error.
std::string folderProblem(const HostFile& file, int hostError);

}  // namespace nytax::cli
