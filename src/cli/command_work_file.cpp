#include "cli/command_work_file.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <optional>
#include <random>
#include <vector>

#include "cli/command_failure.h"
#include "cli/stale_work_files.h"

namespace nytax::cli {
namespace {

// Names tried before the run gives up on the user's folder; a clash means another run
// holds the name, or one that ended abruptly left it.
constexpr int NAME_TRIES = 16;

std::filesystem::path makePrivateFolder(const std::filesystem::path& temporary) {
  std::string pattern = (temporary / "nytax89-XXXXXX").string();
  std::vector<char> text(pattern.begin(), pattern.end());
  text.push_back('\0');
  if (::mkdtemp(text.data()) == nullptr) {
    throw CommandFailure(EXIT_FILE_ERROR, pattern + ": cannot create a folder for the work file");
  }
  return std::filesystem::path(text.data());
}

// "W" and seven hex digits, created empty with O_EXCL and locked at once; empty when every
// name tried is held. The name is registered for removal on a signal before the file is
// made, so that no moment is left in which a signal would leave it behind.
std::string createUniqueFile(const std::filesystem::path& folder, const std::string& extension,
                             CommandWorkFile& file) {
  std::random_device device;
  std::uniform_int_distribution<unsigned> digits(0, 0xFFFFFFF);
  for (int attempt = 0; attempt < NAME_TRIES; ++attempt) {
    char name[9];
    std::snprintf(name, sizeof name, "W%07X", digits(device));
    const std::filesystem::path path = folder / (name + extension);
    auto cleanup = std::make_shared<platform::SignalCleanup>(path);
    const int descriptor =
        ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (descriptor >= 0) {
      file.lockDescriptor = lockWorkFile(descriptor);
      file.fileCleanup = std::move(cleanup);
      return name;
    }
    cleanup->release();
    if (errno != EEXIST) break;
  }
  return "";
}

}  // namespace

std::filesystem::path temporaryFolder() {
  std::error_code error;
  std::filesystem::path folder = std::filesystem::temp_directory_path(error);
  return error ? std::filesystem::path("/tmp") : folder;
}

std::optional<std::filesystem::path> userWorkFolder(const std::filesystem::path& temporary) {
  const uid_t user = ::getuid();
  const std::filesystem::path folder = temporary / ("nytax89-" + std::to_string(user));
  if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return std::nullopt;
  // The temporary folder is sticky: a folder of the user's own there cannot be renamed or
  // replaced by anyone else once it has been checked.
  struct stat status {};
  if (::lstat(folder.c_str(), &status) != 0) return std::nullopt;
  if (!S_ISDIR(status.st_mode) || status.st_uid != user || (status.st_mode & 0077) != 0) {
    return std::nullopt;
  }
  return folder;
}

CommandWorkFile makeCommandWorkFile(const std::string& extension) {
  const std::filesystem::path temporary = temporaryFolder();
  CommandWorkFile file;
  if (const auto folder = userWorkFolder(temporary)) {
    removeStaleWorkFiles(*folder, extension);
    file.baseName = createUniqueFile(*folder, extension, file);
    if (!file.baseName.empty()) {
      file.folder = *folder;
      return file;
    }
  }
  file.folder = makePrivateFolder(temporary);
  file.folderOfItsOwn = true;
  file.folderCleanup =
      std::make_shared<platform::SignalCleanup>(file.folder, platform::SignalCleanup::Kind::FOLDER);
  file.baseName = createUniqueFile(file.folder, extension, file);
  if (file.baseName.empty()) {
    std::error_code ignored;
    std::filesystem::remove_all(file.folder, ignored);
    file.folderCleanup->release();
    throw CommandFailure(EXIT_FILE_ERROR, file.folder.string() + ": cannot create the work file");
  }
  return file;
}

void removeCommandWorkFile(const CommandWorkFile& file, const std::string& extension) {
  std::error_code ignored;
  std::filesystem::remove(file.folder / (file.baseName + extension), ignored);
  if (file.folderOfItsOwn) std::filesystem::remove_all(file.folder, ignored);
  if (file.lockDescriptor >= 0) ::close(file.lockDescriptor);
  if (file.fileCleanup) file.fileCleanup->release();
  if (file.folderCleanup) file.folderCleanup->release();
}

}  // namespace nytax::cli
