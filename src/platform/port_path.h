#pragma once
// The host path of a printer port's file, device or folder setting.
#include <filesystem>
#include <string_view>

#include "platform/drive_map.h"
#include "platform/port_result.h"

namespace nytax::platform {

// A setting that starts with a drive letter and ':' is a DOS path and goes through the
// drive map ("C:\OUT.PRN"); any other is a host path, taken as it is when absolute and in
// drive C's folder (the folder the program was started in) when relative.
PortResult resolvePortPath(std::string_view setting, const DriveMap& drives,
                           std::filesystem::path& host);

// A port's file may never be one of the program's own (a return, a backup, the options
// file, output_file.h), under its name or a link's: the run would be appended to it.
PortResult refuseProgramFile(const std::filesystem::path& host);

}  // namespace nytax::platform
