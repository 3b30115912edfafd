#pragma once
// One print run of the open return, already recalculated: the copies chosen, the output
// opened (the return's ".LDT" file, or a spool for the printer port), the run printed and
// its output closed or delivered.
#include <string_view>

namespace nytax {
struct Program;

// What a run returns besides PRINT_DONE and PRINT_ESCAPE: its output failed (message 5 or
// 11 has been shown), so no further run should start.
constexpr int PRINT_FAILED = 0;

// `runName` names the ".LDT" file in the returns folder and the printer delivery.
int printOpenReturn(Program& program, std::string_view runName);

}  // namespace nytax
