/*
 * Prints the finding to stderr and aborts the process; a list of gathered problems takes the same
 * path unless it is empty.
 */
#include "support/finding.h"

#include <cstdio>
#include <cstdlib>

namespace nytax::fuzzing {

void reportFinding(const std::string& what) {
  std::fprintf(stderr, "\n*** nytax89 fuzz finding: %s\n", what.c_str());
  std::fflush(stderr);
  std::abort();
}

void requireNoProblems(const std::string& step, const std::string& problems) {
  if (!problems.empty()) reportFinding(step + ":\n" + problems);
}

}  // namespace nytax::fuzzing
