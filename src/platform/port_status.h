#pragma once
// Whether a printer port's destination looks usable now: what the printer status of the
// BIOS tells the program before a print run.
#include <string_view>

#include "platform/drive_map.h"
#include "platform/port_result.h"
#include "platform/port_settings.h"

namespace nytax::platform {

// A file or device must be open for appending (a missing file needs a writable folder),
// a command's program must be found on `searchPath`, and a PDF folder must exist and be
// writable with a renderer at hand. Nothing is written and no file is created.
PortResult checkPortStatus(const PortDestination& destination, const DriveMap& drives,
                           std::string_view searchPath, bool havePdfRenderer);

}  // namespace nytax::platform
