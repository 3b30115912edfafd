/*
 * Resolves each candidate folder against the directory of the running executable, found through
 * Linux's /proc, and takes the first that exists.
 */
#include "platform/installed_data.h"

#include <system_error>

namespace nytax::platform {

std::filesystem::path installedDataFolder(std::initializer_list<std::filesystem::path> relatives,
                                          const std::filesystem::path& fallback) {
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return fallback;
  for (const std::filesystem::path& relative : relatives) {
    // An empty path would name the program's own folder and so be accepted.
    if (relative.empty()) continue;
    std::filesystem::path folder = (program.parent_path() / relative).lexically_normal();
    if (std::filesystem::is_directory(folder, error)) return folder;
  }
  return fallback;
}

}  // namespace nytax::platform
