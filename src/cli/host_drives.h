#pragma once
// Host folders named on the command line become drive letters of the file layer, so the
// program reaches them through the same DOS paths as everything else. The letters are
// taken from Z downwards among those the environment leaves unmapped; every other variable
// is looked up in the environment as it stands.
#include <filesystem>
#include <map>
#include <string>

#include "platform/drive_map.h"

namespace nytax::cli {

class HostDrives {
 public:
  explicit HostDrives(platform::Environment environment);
  HostDrives(const HostDrives&) = delete;
  HostDrives& operator=(const HostDrives&) = delete;

  // The drive letter of the folder, mapping it when it has none yet.
  char map(const std::filesystem::path& folder);

  // The environment with the mapped drives; it refers to this object, which must outlive
  // every user of it.
  platform::Environment environment() const;

 private:
  std::optional<std::string> lookup(const std::string& name) const;

  platform::Environment environment_;
  std::map<char, std::string> mapped_;
};

}  // namespace nytax::cli
