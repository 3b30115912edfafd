// Checks one whole-return scenario: the return described in the file (in the format of the
// shipped samples, its lines named as the screens name them) is built on the shipped forms
// and recalculated, then every line the file expects must hold its value.
//
//   form 1                             the return, as in a sample source
//   wages 15000.00                     a line of the form's block, by its name
//   supporting 5 on 1:city_earnings_tax
//   set 5:wages 15000.00 copy 1        after the return is built: the value is stored as it is
//   override 1:deduction 9000.00       ... or the line is overridden and the value typed
//   expect 1:total_taxes 773.25        after the recalculation: the line holds the value
//   expect 5:earnings_tax 26.75 copy 2 ... in the second copy of the form
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "calc/recalculation.h"
#include "samples/return_filler.h"
#include "samples/return_source.h"
#include "samples/sample_session.h"
#include "samples/source_lines.h"
#include "scenarios/scenario_lines.h"

namespace {

using namespace nytax;
using namespace nytax::samples;

int check(const std::string& path, const std::string& dataFolder) {
  const Scenario scenario = readScenario(path);
  SampleSession sample(dataFolder, scenario.returnSource.header.savedAt);
  Session& session = sample.session();
  fillReturn(session, scenario.returnSource);
  for (const ScenarioLine& line : scenario.settings) storeLine(session, scenario, line, false);
  for (const ScenarioLine& line : scenario.overrides) storeLine(session, scenario, line, true);
  recalculateAll(session);
  int failed = 0;
  for (const ScenarioLine& line : scenario.expected) {
    const std::string problem = checkLine(session, scenario, line);
    if (problem.empty()) continue;
    std::fprintf(stderr, "%s\n", problem.c_str());
    ++failed;
  }
  const int passed = static_cast<int>(scenario.expected.size()) - failed;
  std::printf("%d passed, %d failed\n", passed, failed);
  return failed == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: scenario_check SCENARIO DATA_FOLDER\n");
    return 2;
  }
  try {
    return check(argv[1], argv[2]);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
  }
}
