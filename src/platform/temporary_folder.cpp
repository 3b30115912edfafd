/*
 * Asks the standard library first, without exceptions, and on failure returns TMPDIR unchecked, or
 * /tmp when it is unset or empty.
 */
#include "platform/temporary_folder.h"

#include <cstdlib>

namespace nytax::platform {

std::filesystem::path temporaryFolder() {
  std::error_code error;
  std::filesystem::path folder = std::filesystem::temp_directory_path(error);
  if (!error) return folder;
  const char* setting = std::getenv("TMPDIR");
  return setting != nullptr && *setting != '\0' ? setting : "/tmp";
}

}  // namespace nytax::platform
