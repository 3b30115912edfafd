#pragma once
// Loading and saving returns on a program started on the shipped forms, as the main menu
// and F2 do, and the check that a return in memory saves to a file that loads and saves
// again to the same bytes.
#include <string>

#include "robustness/robustness_fixture.h"

namespace nytax::fuzzing {

// Loads the bytes as the main menu's load choice does: a new work file, the return in
// memory emptied, then the file "C:<name>.NY9". The loader's result.
int loadReturnBytes(testing::ShippedProgram& shipped, const std::string& name,
                    const std::string& bytes);

// The open return written as "C:<name>.NY9"; empty when it cannot be written.
std::string saveReturnBytes(testing::ShippedProgram& shipped, const std::string& name);

// The file as the clock and the work file leave it out: the save time and every copy's
// place in the work file, which depend on when and in which order the copies were swapped.
std::string withoutClockAndWorkOffsets(std::string file);

// Saves the return in memory, loads what was saved, saves it again: what went wrong, or
// nothing when both saves wrote the same return.
std::string saveAndReloadProblems(testing::ShippedProgram& shipped);

}  // namespace nytax::fuzzing
