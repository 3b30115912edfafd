#pragma once
// The seeded damage every robustness test works with: a file's mutants come from a Mutator
// whose seed the test names, are numbered by their index, and are tried one at a time under
// the crash guard, the failures of a test gathered in one MutantFailures. With NYTAX_MUTANT
// set to N (or A-B) only the mutants it numbers are tried.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "mutant_guard.h"
#include "mutator.h"
#include "robustness_fixture.h"
#include "startup/startup.h"
#include "support/test_program.h"

namespace nytax::testing {

// The seed a test names by up to four letters, their bytes read as one number from the
// left: "NY9" is 0x4E5939.
constexpr uint32_t seedNamed(std::string_view letters) {
  uint32_t seed = 0;
  for (const char letter : letters) seed = seed << 8 | static_cast<uint8_t>(letter);
  return seed;
}
static_assert(seedNamed("NY9") == 0x4E5939 && seedNamed("FORM") == 0x464F524D);

// The mutant with what it damages (a file, a step) named in front of its description.
inline Mutant labelled(const std::string& label, Mutant mutant) {
  if (!label.empty()) mutant.description = label + " " + mutant.description;
  return mutant;
}

// Tries one mutant: `check(mutant)` says what went wrong with it (empty when nothing did),
// and a crash or a hang on the way prints the mutant's description.
template <typename Check>
void tryMutant(const Mutant& mutant, MutantFailures& failures, Check&& check) {
  MutantInFlight inFlight(mutant.description);
  const std::string problems = check(mutant);
  if (!problems.empty()) failures.add(mutant.description, problems);
}

// Tries the random mutants 0 to count - 1, or those NYTAX_MUTANT numbers;
// `check(mutant, index)`. A label goes in front of each description.
template <typename Check>
void tryRandomMutants(const Mutator& mutator, int count, MutantFailures& failures, Check&& check,
                      const std::string& label = "") {
  for (int index = 0; index < count; ++index) {
    if (!mutantSelected(index)) continue;
    tryMutant(labelled(label, mutator.mutant(index)), failures,
              [&](const Mutant& mutant) { return check(mutant, index); });
  }
}

// Tries the original cut to 0, step, 2 x step, ... bytes, short of its whole length;
// `check(mutant, length)`. A label goes in front of each description.
template <typename Check>
void tryTruncations(const Mutator& mutator, size_t step, MutantFailures& failures, Check&& check,
                    const std::string& label = "") {
  for (size_t length = 0; length < mutator.original().size(); length += step) {
    tryMutant(labelled(label, mutator.truncated(length)), failures,
              [&](const Mutant& mutant) { return check(mutant, length); });
  }
}

// Of `tried` mutants, `taken` took one outcome (loaded, primed) and the rest the other:
// each must be at least one in twenty, or the mutants try one path only. A replay tries too
// few mutants to tell.
inline void expectBothOutcomes(int taken, int tried) {
  if (replaying()) return;
  EXPECT_GT(taken, tried / 20);
  EXPECT_LT(taken, tried - tried / 20);
}

// The environment of a program on the shipped forms; a file written into drive C before
// the start is read instead of the shipped one.
inline std::map<std::string, std::string> shippedForms() {
  return {{"NYTAX89_DATA", NYTAX_BUILD_DATA_DIR}};
}

// Starts the program: -1 when it started, otherwise the number of the message it ended with.
inline int startUpEnding(Program& program) {
  try {
    startUp(program);
  } catch (const FatalStartupError& error) {
    return error.messageNumber();
  }
  return -1;
}

}  // namespace nytax::testing
