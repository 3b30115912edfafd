#pragma once
// Delivering a print run to a port that is a command ("|lp -o raw").
#include <chrono>
#include <string>

#include "platform/port_result.h"
#include "platform/print_spool.h"

namespace nytax::platform {

// Runs `command` with /bin/sh -c, the run on its standard input. Its own output is read
// through a pipe, not shown: the first 200 bytes are kept to explain a failure and the
// rest is thrown away. The run is
// delivered when the command has read it all and exits with status 0. A command that
// stops taking input for `stallLimit`, or has not ended `stallLimit` after its input was
// closed, is killed with its process group and reaped: that port is not ready, as is one
// whose command fails.
PortResult deliverToCommand(const PrintSpool& spool, const std::string& command,
                            std::chrono::milliseconds stallLimit);

}  // namespace nytax::platform
