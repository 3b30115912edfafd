// A saved return (".NY9") as the main menu loads it. The load either succeeds without a
// message, or fails with message 28, "Error loading tax return", and nothing else; what
// stays in memory is a return form entry can work on and recalculate without changing its
// copies; and a loaded return saves to a file that loads and saves again to the same bytes.
#include <cstddef>
#include <cstdint>

#include "calc/recalculation.h"
#include "forms/message_numbers.h"
#include "support/finding.h"
#include "support/fuzz_input.h"
#include "support/return_round_trip.h"

namespace {

std::string loadProblems(nytax::testing::ShippedProgram& shipped, const std::string& bytes) {
  using namespace nytax;
  testing::Problems problems;
  const int loaded = fuzzing::loadReturnBytes(shipped, "FUZZ", bytes);
  const int message = testing::shownMessage(shipped.test());
  const int errors = shipped.bellsSinceForget();
  if (loaded == 0 && (message != MESSAGE_ERROR_LOADING || errors != 1))
    problems.add("failed with message ", message, " and ", errors, " error messages");
  if (loaded == 1 && errors != 0) problems.add("loaded but showed message ", message);
  if (loaded != 0 && loaded != 1) problems.add("load result ", loaded);
  const testing::ReturnCheck state = testing::checkReturnState(shipped.program());
  if (!state.problems.empty())
    problems.add(loaded == 1 ? "loaded: " : "after the failure: ", state.problems);
  // Form entry recalculates whatever stays in memory, a partly loaded return included.
  if (!state.usable) return problems.text();
  recalculateAll(shipped.program());
  const testing::ReturnCheck recalculated = testing::checkReturnState(shipped.program());
  if (recalculated.problems != state.problems)
    problems.add("after recalculating: ", recalculated.problems);
  if (loaded != 1 || !problems.empty()) return problems.text();
  return fuzzing::saveAndReloadProblems(shipped);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  nytax::testing::ShippedProgram shipped;
  nytax::fuzzing::requireNoProblems("return file",
                                    loadProblems(shipped, nytax::fuzzing::bytesOf(data, size)));
  return 0;
}
