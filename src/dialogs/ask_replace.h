#pragma once
// The question asked when a return is saved under the name of a saved return.
#include <string>

namespace nytax {
struct Program;

// Asks on page 18 until Enter with '1', '2' or '3' or Esc (which rings the bell and
// cancels). For '1' the previous file is made the backup before returning. Returns the
// answer, or a space when Esc left without one.
char askReplace(Program& program, const std::string& returnPath, const std::string& backupPath);

}  // namespace nytax
