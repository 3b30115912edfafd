#pragma once
// Handing a finished printer run to its port.
#include <string_view>

#include "platform/print_spool.h"

namespace nytax {
struct Program;

// Delivers the spool to the printer port of the settings. A port that is not ready shows
// why it is not: any key delivers the same spool again, Esc gives it up. True when
// delivered; a PDF file written is told once the screen is drawn again.
bool deliverToPrinter(Program& program, platform::PrintSpool& spool, std::string_view runName);

}  // namespace nytax
