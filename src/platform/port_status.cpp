/*
 * Judges a port's destination without delivering anything. The kind of destination picks one of
 * three checks: a file is resolved, screened and probed by opening it, a command has its program
 * word looked up, and a PDF folder is tested for permissions. The answer holds only for the moment
 * of asking, so a delivery can still fail after a ready status.
 */
#include "platform/port_status.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "platform/port_path.h"
#include "platform/program_search.h"

namespace nytax::platform {
namespace {

PortResult writableFolder(const std::filesystem::path& folder, const std::string& label) {
  std::error_code error;
  if (!std::filesystem::is_directory(folder, error)) {
    return PortResult::notReady(label + ": no such folder");
  }
  // Making a file in a folder needs both write and search permission. The check also lets the
  // status leave no test file behind.
  if (::access(folder.c_str(), W_OK | X_OK) != 0) {
    return PortResult::notReady(label + ": " + std::strerror(errno));
  }
  return PortResult::success();
}

// Opening a FIFO and closing it again would tell its reader the output had ended, so a
// FIFO is only checked for permission; its delivery finds out whether anyone reads it.
PortResult appendable(const std::filesystem::path& host) {
  struct stat info;
  if (::stat(host.c_str(), &info) != 0) {
    // Only a missing file is acceptable, since the delivery can create it if the folder allows;
    // any other stat error, such as a denied folder on the way, is reported as it is.
    if (errno != ENOENT) return PortResult::notReady(host.string() + ": " + std::strerror(errno));
    return writableFolder(host.parent_path(), host.parent_path().string());
  }
  if (S_ISFIFO(info.st_mode)) {
    if (::access(host.c_str(), W_OK) == 0) return PortResult::success();
    return PortResult::notReady(host.string() + ": " + std::strerror(errno));
  }
  // Without O_CREAT or O_TRUNC the probe neither makes nor empties a file. O_NONBLOCK keeps the
  // open from waiting on a device, and O_NOCTTY keeps a terminal device from becoming the
  // controlling terminal.
  const int descriptor =
      ::open(host.c_str(), O_WRONLY | O_APPEND | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (descriptor < 0) return PortResult::notReady(host.string() + ": " + std::strerror(errno));
  ::close(descriptor);
  return PortResult::success();
}

PortResult fileStatus(const std::string& target, const DriveMap& drives) {
  std::filesystem::path host;
  PortResult resolved = resolvePortPath(target, drives, host);
  if (!resolved.ready) return resolved;
  // The refusal comes before the probe, so one of the program's own files is not even opened for
  // writing.
  if (PortResult own = refuseProgramFile(host); !own.ready) return own;
  return appendable(host);
}

PortResult commandStatus(const std::string& command, std::string_view searchPath) {
  const std::string label = "|" + command;
  // A command of blanks would also give an empty program word, which counts as ready below, so it
  // has to be caught first.
  if (command.find_first_not_of(" \t\n") == std::string::npos) {
    return PortResult::notReady(label + ": no command is set");
  }
  // For "LANG=C lp -o raw" only "lp" is searched for; its options and any later commands in a
  // pipeline are not checked.
  const std::string program = commandProgram(command);
  // A command that starts with a quote or an expansion is known only by running it.
  if (program.empty() || findProgram(program, searchPath)) return PortResult::success();
  return PortResult::notReady(label + ": " + program + ": program not found");
}

PortResult pdfStatus(const std::string& target, const DriveMap& drives, bool havePdfRenderer) {
  const std::string label = "pdf:" + target;
  // The renderer is checked first, so its absence is reported even when the folder is wrong as
  // well.
  if (!havePdfRenderer) return PortResult::notReady(label + ": no PDF renderer");
  std::filesystem::path folder;
  PortResult resolved = resolvePortPath(target, drives, folder);
  return resolved.ready ? writableFolder(folder, label) : resolved;
}

}  // namespace

PortResult checkPortStatus(const PortDestination& destination, const DriveMap& drives,
                           std::string_view searchPath, bool havePdfRenderer) {
  switch (destination.kind) {
    case PortKind::File:
      return fileStatus(destination.target, drives);
    case PortKind::Command:
      return commandStatus(destination.target, searchPath);
    case PortKind::Pdf:
      return pdfStatus(destination.target, drives, havePdfRenderer);
    case PortKind::Unconnected:
      break;
  }
  // Reached by an unconnected port, the one kind whose case does not return.
  return PortResult::notReady("nothing is connected to the port");
}

}  // namespace nytax::platform
