/*
 * Finds the host's spelling of a DOS name by comparing it with a listing of the folder. A listing
 * is kept per folder and reused while the folder's modification time is unchanged, so repeated
 * lookups cost one stat instead of a full read.
 */
#include "platform/folder_names.h"

#include <dirent.h>
#include <sys/stat.h>

#include "platform/dos_names.h"

namespace nytax::platform {
namespace {

// Whether the host name is the DOS name but for the case of its ASCII letters.
bool isNameOf(const std::string& hostName, const std::string& dosName) {
  // Only the host name is upper-cased below, so `dosName` must already be in upper case.
  if (hostName.size() != dosName.size()) return false;
  for (size_t i = 0; i < hostName.size(); ++i) {
    if (upperAscii(hostName[i]) != dosName[i]) return false;
  }
  return true;
}

bool sameTime(const timespec& a, const timespec& b) {
  return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

// Whether a folder last changed at `modified` has had a second since, so that a later
// change shows in its time.
bool settled(const timespec& modified) {
  timespec now{};
  ::clock_gettime(CLOCK_REALTIME, &now);
  // Whole seconds are compared: a change at 10.9 settles at 12.0, one at 10.0 also at 12.0.
  return now.tv_sec > modified.tv_sec + 1;
}

std::optional<std::vector<std::string>> readNames(const std::filesystem::path& folder) {
  DIR* listing = ::opendir(folder.c_str());
  if (listing == nullptr) return std::nullopt;
  std::vector<std::string> names;
  while (const dirent* entry = ::readdir(listing)) names.emplace_back(entry->d_name);
  ::closedir(listing);
  return names;
}

std::optional<std::string> matchingName(const std::vector<std::string>& names,
                                        const std::string& dosName) {
  const std::string* best = nullptr;
  for (const std::string& name : names) {
    if (name == dosName) return name;
    // Taking the smallest spelling in byte order makes the choice independent of the order readdir
    // gives: for REPORT.NY9, "Report.ny9" wins over "report.ny9".
    if (isNameOf(name, dosName) && (best == nullptr || name < *best)) best = &name;
  }
  if (best == nullptr) return std::nullopt;
  return *best;
}

}  // namespace

std::optional<std::string> FolderNames::find(const std::filesystem::path& folder,
                                             const std::string& dosName, bool& folderRead) {
  struct stat status {};
  // The time is taken before the names are read, so a change during the read leaves an older time
  // in the listing and the next lookup reads again.
  if (::stat(folder.c_str(), &status) != 0) {
    folderRead = false;
    return std::nullopt;
  }
  const auto known = listings_.find(folder);
  if (known != listings_.end() && sameTime(known->second.modified, status.st_mtim)) {
    return matchingName(known->second.names, dosName);
  }
  auto names = readNames(folder);
  if (!names) {
    folderRead = false;
    return std::nullopt;
  }
  std::optional<std::string> found = matchingName(*names, dosName);
  if (settled(status.st_mtim)) {
    listings_[folder] = Listing{status.st_mtim, std::move(*names)};
  } else if (known != listings_.end()) {
    listings_.erase(known);
  }
  return found;
}

}  // namespace nytax::platform
