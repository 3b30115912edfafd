/*
 * Turns a DOS path into a host path in stages: the drive letter picks a root folder, the folders
 * named in the path are walked below it, and the last component is looked up but need not exist.
 * Both lookups go through findEntry, which reports an unreadable folder through a flag. When that
 * flag is cleared, resolve checks the drive again, which tells a lost drive from a wrong path.
 */
#include "platform/drive_map.h"

#include <unistd.h>

#include <vector>

#include "platform/dos_files.h"
#include "platform/dos_names.h"

namespace nytax::platform {
namespace {

bool isSeparator(char c) { return c == '\\' || c == '/'; }

bool isReadableFolder(const std::filesystem::path& folder) {
  std::error_code error;
  return std::filesystem::is_directory(folder, error) && ::access(folder.c_str(), R_OK | X_OK) == 0;
}

// The loop runs one step past the end to push the final piece, so the result is never empty and
// resolve can take back() unchecked. An empty path gives one empty piece.
std::vector<std::string_view> splitComponents(std::string_view path) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  for (size_t i = 0; i <= path.size(); ++i) {
    if (i == path.size() || isSeparator(path[i])) {
      parts.push_back(path.substr(start, i - start));
      start = i + 1;
    }
  }
  return parts;
}

}  // namespace

int DriveMap::walkFolders(const std::vector<std::string_view>& folders,
                          std::filesystem::path& folder, bool& folderRead) const {
  // Holds the folders entered so far, so ".." returns to the one the path came through and cannot
  // climb above the root, its first element: A\..\B ends in B under the root, while a leading ".."
  // is refused.
  std::vector<std::filesystem::path> trail{folder};
  for (std::string_view part : folders) {
    if (part == ".") continue;
    if (part == "..") {
      if (trail.size() == 1) return DOS_PATH_NOT_FOUND;
      trail.pop_back();
      continue;
    }
    std::string dosName;
    if (normalizeDosName(part, false, dosName) != DOS_OK) return DOS_PATH_NOT_FOUND;
    auto entry = findEntry(trail.back(), dosName, folderRead);
    std::error_code error;
    if (!entry || !std::filesystem::is_directory(*entry, error)) return DOS_PATH_NOT_FOUND;
    trail.push_back(*entry);
  }
  folder = trail.back();
  return DOS_OK;
}

DriveMap::DriveMap(std::filesystem::path startFolder, Environment environment)
    : startFolder_(std::move(startFolder)), environment_(std::move(environment)) {}

int DriveMap::checkDrive(char upper, std::filesystem::path& out) const {
  if (upper == 'C') {
    out = startFolder_;
  } else {
    auto mapped = environment_ ? environment_(std::string("NYTAX89_DRIVE_") + upper) : std::nullopt;
    if (!mapped || mapped->empty()) return DOS_INVALID_DRIVE;
    out = *mapped;
  }
  if (!isReadableFolder(out)) return DOS_DRIVE_NOT_READY;
  // Only a ready drive is remembered; one that failed is checked afresh on the next call, so it
  // works once its folder can be read.
  readyDrives_[upper] = out;
  return DOS_OK;
}

int DriveMap::driveFolder(char letter, std::filesystem::path& out) const {
  char upper = upperAscii(std::string(1, letter))[0];
  if (upper < 'A' || upper > 'Z') return DOS_INVALID_DRIVE;
  if (const auto ready = readyDrives_.find(upper); ready != readyDrives_.end()) {
    out = ready->second;
    return DOS_OK;
  }
  return checkDrive(upper, out);
}

bool DriveMap::stillReady(char upper) const {
  // The drive must be forgotten first: checkDrive puts it back only when its folder can still be
  // read.
  readyDrives_.erase(upper);
  std::filesystem::path folder;
  return checkDrive(upper, folder) == DOS_OK;
}

int DriveMap::resolve(std::string_view dosPath, bool allowWildcards, ResolvedPath& out) const {
  ResolvedPath resolved;
  if (dosPath.size() >= 2 && dosPath[1] == ':') {
    resolved.drive = upperAscii(dosPath.substr(0, 1))[0];
    dosPath.remove_prefix(2);
  }
  std::filesystem::path folder;
  if (int error = driveFolder(resolved.drive, folder); error != DOS_OK) return error;
  // Left in place, a leading separator would split off an empty component, which normalizeDosName
  // refuses.
  if (!dosPath.empty() && isSeparator(dosPath.front())) dosPath.remove_prefix(1);
  auto parts = splitComponents(dosPath);
  std::string_view last = parts.back();
  parts.pop_back();
  bool folderRead = true;
  const int walked = walkFolders(parts, folder, folderRead);
  // Tested before the walk's own result, because an unreadable folder can also end the walk with
  // DOS_PATH_NOT_FOUND, which would hide a lost drive.
  if (!folderRead && !stillReady(resolved.drive)) return DOS_DRIVE_NOT_READY;
  if (walked != DOS_OK) return walked;
  if (normalizeDosName(last, allowWildcards, resolved.dosName) != DOS_OK) {
    return DOS_PATH_NOT_FOUND;
  }
  resolved.folder = folder;
  auto entry = findEntry(folder, resolved.dosName, folderRead);
  if (!folderRead && !stillReady(resolved.drive)) return DOS_DRIVE_NOT_READY;
  resolved.exists = entry.has_value();
  resolved.host = entry ? *entry : folder / resolved.dosName;
  out = std::move(resolved);
  return DOS_OK;
}

std::optional<std::filesystem::path> DriveMap::findEntry(const std::filesystem::path& folder,
                                                         const std::string& dosName,
                                                         bool& folderRead) const {
  std::error_code error;
  if (std::filesystem::exists(folder / dosName, error)) return folder / dosName;
  // Anything but a missing name (a folder that may no longer be searched) is a folder that
  // cannot be read.
  if (error) folderRead = false;
  const auto name = names_.find(folder, dosName, folderRead);
  if (!name) return std::nullopt;
  return folder / *name;
}

}  // namespace nytax::platform
