/*
 * Turns a file argument into a host path and a DOS path, and asks the host what stands in the way
 * of reading or writing it. mapHostFile comes first, since the other functions work on the
 * HostFile it fills. An unusable name ends as a usage error and a file that must not be touched as
 * a file error, while the problem functions only return text and leave the failing to their
 * caller.
 */
#include "cli/host_file.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "cli/command_failure.h"
#include "cli/host_drives.h"
#include "platform/dos_names.h"

namespace nytax::cli {

HostFile mapHostFile(HostDrives& drives, const std::string& argument) {
  HostFile file;
  file.argument = argument;
  if (argument.empty()) failOnUsage("a file name is empty");
  std::error_code error;
  file.host = std::filesystem::absolute(argument, error).lexically_normal();
  if (error) failOnUsage(argument + ": " + error.message());
  const std::string name = file.host.filename().string();
  if (name.empty() || !platform::isDosVisibleName(name)) {
    failOnUsage(argument + ": not a DOS file name (up to 8 characters, a dot and up to 3)");
  }
  const std::string dosName = platform::upperAscii(name);
  const size_t dot = dosName.find('.');
  // Without a dot, find gives npos and substr takes the whole name: "ret.ny9" splits into "RET"
  // and ".NY9", "ret" into "RET" and an empty extension.
  file.baseName = dosName.substr(0, dot);
  file.extension = dot == std::string::npos ? "" : dosName.substr(dot);
  file.folder = std::string(1, drives.map(file.host.parent_path())) + ":";
  file.dosPath = file.folder + "\\" + dosName;
  return file;
}

void requireSameFile(platform::DosFiles& files, const HostFile& file) {
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(file.host, error);
  // A file that does not exist yet passes, so that an output can be named before it is made.
  if (!std::filesystem::exists(status)) return;
  // A device, a pipe or a folder would never reach the file layer by its DOS name.
  if (!std::filesystem::is_regular_file(status)) {
    failOnFile(file.argument, "is not a regular file");
  }
  std::filesystem::path reached;
  if (files.hostPath(file.dosPath, reached) != platform::DOS_OK) return;
  // The name itself reached is the file; another name is compared as a file.
  if (reached != file.host && !std::filesystem::equivalent(reached, file.host, error)) {
    failOnFile(file.argument,
               "another file whose name differs only in case stands in the same folder");
  }
}

namespace {

std::string accessProblem(const std::filesystem::path& path, int mode) {
  if (::access(path.c_str(), mode) == 0) return "";
  return std::strerror(errno);
}

}  // namespace

std::string readProblem(const HostFile& file) { return accessProblem(file.host, R_OK); }

std::string writeProblem(const HostFile& file) {
  // Creating or replacing a folder entry needs write and search permission on the folder, whatever
  // the permissions of the file itself.
  return accessProblem(file.host.parent_path(), W_OK | X_OK);
}

std::string folderProblem(const HostFile& file, int hostError) {
  if (hostError != EACCES && hostError != EROFS && hostError != EPERM) return "";
  return "the folder " + file.host.parent_path().string() + " cannot be written (" +
         std::strerror(hostError) + ")";
}

}  // namespace nytax::cli
