#pragma once
// A file that replaces another in one step. The new contents are written to a fresh
// temporary file in the folder of the file they replace, created exclusively and without
// following links, with the permission bits and (where allowed) the owner of the file it
// replaces; once it is complete it is flushed and renamed over the file. A link named as
// the file is saved through: its target is replaced in its own folder and the link stays.
// Until the rename the replaced file is untouched; a replacement given up leaves nothing.
#include <filesystem>

namespace nytax::platform {

struct ReplacementFile {
  int descriptor = -1;
  std::filesystem::path temporary;  // the fresh file being written
  std::filesystem::path target;     // the file it replaces (a link's target)
};

// The file a save of `path` replaces: `path` itself, or the file a link there leads to.
std::filesystem::path replacedFile(const std::filesystem::path& path);

// Creates the temporary file for replacing `path`; false with errno set when it cannot.
bool openReplacement(const std::filesystem::path& path, ReplacementFile& out);

// Renames the complete temporary file over its target and, with `flushFolder`, flushes
// the folder; false with errno set when the rename fails, after removing the temporary
// file. The descriptor must be closed already.
bool putReplacementInPlace(ReplacementFile& file, bool flushFolder);

// Closes and removes the temporary file of a replacement that is given up.
void discardReplacement(ReplacementFile& file);

// Puts a copy of the file `from` (a link's target when it is one) under the name `to`,
// replacing `to` in one step: a hard link where the file system allows one, a copy of
// the bytes otherwise, and with `flushFolder` flushes the folder. `from` is never moved.
// False with errno set on failure, which leaves `to` as it was.
bool keepCopy(const std::filesystem::path& from, const std::filesystem::path& to, bool flushFolder);

// A rename is durable only once the folder that holds the new name is on the disk.
void syncFolder(const std::filesystem::path& folder);

}  // namespace nytax::platform
