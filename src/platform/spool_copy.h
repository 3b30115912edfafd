#pragma once
// Copies a print spool into an open file, device or pipe before a deadline.
#include <chrono>
#include <functional>
#include <string>

#include "platform/delivery_deadline.h"
#include "platform/port_result.h"
#include "platform/print_spool.h"

namespace nytax::platform {

// `destination` is in non-blocking mode, so a printer or reader that stops taking bytes
// costs at most `stallLimit`: the limit is on waiting for the next byte to be taken, not on
// the whole copy, so a slow printer that keeps printing is never cut off. Every write is
// checked: a failed write, or a wait beyond the limit, gives a result that is not ready,
// naming `label` and how far the copy got. The caller keeps SIGPIPE away
// (BrokenPipeGuard).
PortResult copySpool(const PrintSpool& spool, int destination, std::chrono::milliseconds stallLimit,
                     const std::string& label);

// A descriptor the copy keeps reading while it waits, and what takes each read: the output
// of a command that receives the run, which must not fill its pipe and stop the command.
// `drain` reads what is there without waiting, and false once the descriptor has ended.
struct SideOutput {
  int descriptor = -1;
  std::function<bool()> drain;
};

// As above, reading `side` whenever it has bytes.
PortResult copySpool(const PrintSpool& spool, int destination, std::chrono::milliseconds stallLimit,
                     const std::string& label, const SideOutput& side);

}  // namespace nytax::platform
