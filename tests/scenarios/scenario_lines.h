#pragma once
// A whole-return scenario: the return in the samples' source format, the values stored and
// the lines overridden after it is built, and the lines it must compute.
#include <string>
#include <vector>

#include "samples/return_source.h"

namespace nytax {
struct Session;
}

namespace nytax::samples {

// `set`, `override` or `expect` T:NAME VALUE [copy N].
struct ScenarioLine {
  SourceLine line;
  FieldReference field;
  SourceWord value;
  int copyNumber = 1;
};

struct Scenario {
  ReturnSource returnSource;
  // Stored as they are, computed lines too (as a computation leaves a line it is not
  // asked to compute), then overridden.
  std::vector<ScenarioLine> settings;
  std::vector<ScenarioLine> overrides;
  std::vector<ScenarioLine> expected;
};

// Reads the file; a fault names the file and line.
Scenario readScenario(const std::string& path);

// Stores the value in the line of its copy; with `overridden` the line is marked overridden.
void storeLine(Session& session, const Scenario& scenario, const ScenarioLine& line,
               bool overridden);

// Empty when the line holds the expected value; otherwise "file:line: T:NAME holds X, not Y".
std::string checkLine(Session& session, const Scenario& scenario, const ScenarioLine& line);

}  // namespace nytax::samples
