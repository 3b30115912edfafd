/*
 * Turns the text of a port setting into a host path and screens such paths against the program's
 * own files. The two steps are separate: resolving does not refuse anything by file kind, so a
 * caller about to open a file has to ask for the second check itself. The host path counts only
 * when the result is ready.
 */
#include "platform/port_path.h"

#include <cctype>
#include <string>

#include "platform/dos_files.h"
#include "platform/program_files.h"
#include "platform/replacement_file.h"

namespace nytax::platform {
namespace {

// The test needs just a letter and a colon, so "C:OUT.PRN" without a backslash is a DOS path too.
// The cast matters because isalpha is undefined for negative char values.
bool isDosPath(std::string_view setting) {
  return setting.size() >= 2 && std::isalpha(static_cast<unsigned char>(setting[0])) &&
         setting[1] == ':';
}

bool isSeparator(char c) { return c == '\\' || c == '/'; }

// "C:", "C:\" and "C:\TAX\" name folders; the drive map resolves names, so the trailing
// separators go and a bare drive is its folder.
std::string_view withoutTrailingSeparators(std::string_view dosPath) {
  while (dosPath.size() > 2 && isSeparator(dosPath.back())) dosPath.remove_suffix(1);
  // "C:\TAX\" ends as "C:\TAX", while "C:\" stops at "C:" because the loop never goes below two
  // characters.
  return dosPath;
}

// The message quotes the setting as the user wrote it, not the trimmed or resolved path.
PortResult refusal(std::string_view setting, int error) {
  const std::string name(setting);
  switch (error) {
    case DOS_INVALID_DRIVE:
      return PortResult::notReady(name + ": the drive is not mapped");
    case DOS_DRIVE_NOT_READY:
      return PortResult::notReady(name + ": the drive's folder is missing or unreadable");
    default:
      return PortResult::notReady(name + ": invalid path");
  }
}

}  // namespace

PortResult resolvePortPath(std::string_view setting, const DriveMap& drives,
                           std::filesystem::path& host) {
  if (setting.empty()) return PortResult::notReady("no path is set");
  if (isDosPath(setting)) {
    const std::string_view dosPath = withoutTrailingSeparators(setting);
    // Two characters are a bare drive, which has no file name to resolve, so its folder is asked
    // for directly.
    if (dosPath.size() == 2) {
      const int error = drives.driveFolder(dosPath[0], host);
      return error == DOS_OK ? PortResult::success() : refusal(setting, error);
    }
    ResolvedPath resolved;
    const int error = drives.resolve(dosPath, false, resolved);
    if (error != DOS_OK) return refusal(setting, error);
    host = resolved.host;
    return PortResult::success();
  }
  const std::filesystem::path path(setting);
  if (path.is_absolute()) {
    host = path;
    return PortResult::success();
  }
  // Joining to drive C's folder makes "OUT.PRN" land where "C:\OUT.PRN" would be looked for, and
  // fails when drive C is not mapped.
  std::filesystem::path startFolder;
  const int error = drives.driveFolder('C', startFolder);
  if (error != DOS_OK) return refusal(setting, error);
  host = startFolder / path;
  return PortResult::success();
}

PortResult refuseProgramFile(const std::filesystem::path& host) {
  // Both the name as given and the name replacedFile gives for it must pass, so a harmless-looking
  // link does not hide a return behind it.
  if (!isProgramFileName(host) && !isProgramFileName(replacedFile(host))) {
    return PortResult::success();
  }
  return PortResult::notReady(host.string() +
                              ": a file of the program's own kind is never a printer port");
}

}  // namespace nytax::platform
