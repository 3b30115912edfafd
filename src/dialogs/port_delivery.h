#pragma once
// Handing a finished printer run to its port.
#include <string_view>

#include "platform/print_spool.h"

namespace nytax {
struct Program;

// Delivers the spool to the printer port of the settings. A port that is not ready shows
// message 14: any key delivers the same spool again, Esc gives it up. True when delivered.
bool deliverToPrinter(Program& program, platform::PrintSpool& spool, std::string_view runName);

}  // namespace nytax
