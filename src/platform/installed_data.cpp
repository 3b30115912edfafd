/*
 * Derives the data folder from the running program's own location, not from the current directory,
 * and falls back when that path is unusable.
 */
#include "platform/installed_data.h"

#include <system_error>

namespace nytax::platform {

std::filesystem::path installedDataFolder(const std::filesystem::path& relative,
                                          const std::filesystem::path& fallback) {
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error || relative.empty()) return fallback;
  // A program in /opt/x/bin with "../share" gives /opt/x/share.
  const std::filesystem::path folder = (program.parent_path() / relative).lexically_normal();
  return std::filesystem::is_directory(folder, error) ? folder : fallback;
}

}  // namespace nytax::platform
