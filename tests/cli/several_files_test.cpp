#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "cli/cli_fixture.h"

namespace nytax::testing {
namespace {

using Json = nlohmann::json;

class SeveralFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fixture_.buildJointReturn();
    fixture_.save("FIRST.NY9");
    fixture_.save("LAST.NY9");
    std::string bytes = fileBytes(fixture_.folder() / "FIRST.NY9");
    bytes.resize(bytes.size() / 2);
    fixture_.test().writeFile("CUT.NY9", bytes);
  }
  CliReturnFixture fixture_;
};

// The damaged file in the middle is reported with its name; the others are shown, one
// JSON document a line, and the run ends with the status of the failure.
TEST_F(SeveralFilesTest, ADamagedFileAmongOthersIsReportedAndTheOthersShown) {
  const RunResult run =
      runProgram(fixture_.folder(), {"show", "--json", "FIRST.NY9", "CUT.NY9", "LAST.NY9"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "nytax89: CUT.NY9: Error loading tax return\n");
  std::istringstream lines(run.out);
  std::vector<std::string> names;
  for (std::string line; std::getline(lines, line);) {
    names.push_back(Json::parse(line).at("name"));
  }
  EXPECT_EQ(names, (std::vector<std::string>{"FIRST", "LAST"}));
}

TEST_F(SeveralFilesTest, RecalcGoesOnAfterAFailureAndTheWorstStatusWins) {
  const RunResult run =
      runProgram(fixture_.folder(), {"recalc", "CUT.NY9", "FIRST.NY9", "LONGER-THAN.NY9"});
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.err.find("nytax89: CUT.NY9: Error loading tax return\n"), std::string::npos);
  EXPECT_NE(run.err.find("LONGER-THAN.NY9: not a DOS file name"), std::string::npos);
  const RunResult shown =
      runProgram(fixture_.folder(), {"show", "--json", "--no-recalc", "FIRST.NY9"});
  EXPECT_EQ(Json::parse(shown.out)["result"]["tax"], 11125);
}

}  // namespace
}  // namespace nytax::testing
