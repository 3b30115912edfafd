#pragma once
// How a fuzz target reports what it found: the invariant that broke and the details, on
// standard error, then an abort, which libFuzzer records as a crash with the input that
// caused it.
#include <string>

namespace nytax::fuzzing {

[[noreturn]] void reportFinding(const std::string& what);

// Reports the problems a check gathered, when there are any.
void requireNoProblems(const std::string& step, const std::string& problems);

}  // namespace nytax::fuzzing
