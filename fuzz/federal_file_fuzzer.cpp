// A federal return (".R89") primed into a new return, as F3 on its first form-entry screen
// does; the first input byte chooses the return: even a resident one, odd a nonresident
// one. Priming either succeeds without a message or stops with message 28, "Error loading
// tax return", and nothing else; the return it leaves is sound, recalculates without
// changing its copies, and saves to a file that loads and saves again to the same bytes.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "calc/recalculation.h"
#include "forms/form_copies.h"
#include "forms/message_numbers.h"
#include "returns/federal_priming.h"
#include "session/new_return.h"
#include "session/work_file_check.h"
#include "support/finding.h"
#include "support/fuzz_input.h"
#include "support/return_round_trip.h"

namespace {

std::string primeProblems(nytax::testing::ShippedProgram& shipped, const std::string& bytes,
                          int mainType) {
  using namespace nytax;
  testing::Problems problems;
  Program& program = shipped.program();
  std::memcpy(program.options.federalPath.data(), "C:", 3);
  if (openWorkFile(program, '1') != 1) return "no work file";
  clearReturn(program);
  if (startNewReturn(program, mainType) != 1) return "no new return";
  shipped.test().writeFile("FUZZ.R89", bytes);
  std::memcpy(program.returnName.data(), "FUZZ    ", 9);
  shipped.forgetMessages();
  const int primed = primeReturn(program);
  const int message = testing::shownMessage(shipped.test());
  const int errors = shipped.bellsSinceForget();
  if (primed == 0 && (message != MESSAGE_ERROR_LOADING || errors != 1))
    problems.add("failed with message ", message, " and ", errors, " error messages");
  if (primed == 1 && errors != 0) problems.add("primed but showed message ", message);
  if (primed != 0 && primed != 1) problems.add("prime result ", primed);
  const testing::ReturnCheck state = testing::checkReturnState(program);
  if (!state.problems.empty())
    problems.add(primed == 1 ? "primed: " : "after the failure: ", state.problems);
  if (!state.usable || !problems.empty()) return problems.text();
  recalculateAll(program);
  const testing::ReturnCheck recalculated = testing::checkReturnState(program);
  if (recalculated.problems != state.problems)
    return "after recalculating: " + recalculated.problems;
  // Whatever priming left is the return in memory, which the user may save.
  return fuzzing::saveAndReloadProblems(shipped);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const nytax::fuzzing::SelectedInput input = nytax::fuzzing::selectedInput(data, size);
  const int mainType = input.selector % 2 ? nytax::FORM_NONRESIDENT : nytax::FORM_RESIDENT;
  nytax::testing::ShippedProgram shipped;
  nytax::fuzzing::requireNoProblems("federal file", primeProblems(shipped, input.bytes, mainType));
  return 0;
}
