#pragma once
// Delivering a print run to a port that is a file or a device.
#include <chrono>
#include <filesystem>

#include "platform/port_result.h"
#include "platform/print_spool.h"

namespace nytax::platform {

// Appends the run to `host` (created when missing). A regular file is synced to the disk
// before the run counts as delivered. A device that cannot be opened (a printer that is
// off, a FIFO nobody reads) or that takes nothing for `stallLimit` is not ready; so is a
// full disk or any other failed write.
PortResult deliverToFile(const PrintSpool& spool, const std::filesystem::path& host,
                         std::chrono::milliseconds stallLimit);

}  // namespace nytax::platform
