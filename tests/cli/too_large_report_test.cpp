// A line a recalculation cannot compute within the range of an amount fails show, recalc,
// print and set, naming the line; the files stay as they were and nothing is printed.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "cli/cli_fixture.h"

namespace nytax::testing {
namespace {

using Json = nlohmann::ordered_json;

// Lines of the resident return, by row: 5, then 26 and 28 (two subtractions).
constexpr int ALIMONY_ROW = 27;
constexpr int US_BOND_INTEREST_ROW = 51;
constexpr int GOVERNMENT_PENSIONS_ROW = 53;

class TooLargeReportTest : public ::testing::Test {
 protected:
  TooLargeReportTest() {
    std::filesystem::copy_file(
        std::filesystem::path(NYTAX_BUILD_DATA_DIR) / "samples" / "SAMPLE.NY9",
        folder_ / "SAMPLE.NY9");
  }
  ~TooLargeReportTest() override { std::filesystem::remove_all(folder_); }

  // The sample return with 21,474,836.47 on each of the rows, more than the totals can hold
  // (by default line 5, which total income cannot hold): built as `import` builds a
  // document, which takes every value inside the range.
  void writeTooLargeReturn(const std::vector<int>& rows = {ALIMONY_ROW}) {
    const RunResult shown = runProgram(folder_, {"show", "--json", "SAMPLE.NY9"});
    ASSERT_EQ(shown.status, 0) << shown.err;
    Json document = Json::parse(shown.out);
    for (int row : rows) document["copies"][0]["fields"][row]["value"] = 2147483647;
    std::ofstream(folder_ / "BIG.json") << document.dump();
    const RunResult imported = runProgram(folder_, {"import", "BIG.json", "--output", "BIG.NY9"});
    ASSERT_EQ(imported.status, 0) << imported.err;
  }

  std::filesystem::path folder_ = makeTempFolder();
};

TEST_F(TooLargeReportTest, EachCommandThatRecalculatesFailsNamingTheLine) {
  writeTooLargeReturn();
  const std::string before = fileBytes(folder_ / "BIG.NY9");
  const std::string report = "nytax89: BIG.NY9: IT201 line 17: too large to compute\n";
  const std::vector<std::vector<std::string>> commands = {
      {"show", "BIG.NY9"},         {"show", "--json", "BIG.NY9"},
      {"recalc", "BIG.NY9"},       {"print", "BIG.NY9", "-o", "OUT.LDT"},
      {"set", "BIG.NY9", "1=100"},
  };
  for (const std::vector<std::string>& command : commands) {
    const RunResult run = runProgram(folder_, command);
    EXPECT_EQ(run.status, 1) << command[0];
    EXPECT_EQ(run.err, report) << command[0];
    EXPECT_EQ(run.out, "") << command[0];
    EXPECT_EQ(fileBytes(folder_ / "BIG.NY9"), before) << command[0];
  }
  EXPECT_FALSE(std::filesystem::exists(folder_ / "OUT.LDT"));
  // Shown as it stands, the return is no failure: nothing was computed.
  EXPECT_EQ(runProgram(folder_, {"show", "--no-recalc", "BIG.NY9"}).status, 0);
}

// Every line too large is named, in the order the computation met them.
TEST_F(TooLargeReportTest, EachLineTooLargeIsNamed) {
  writeTooLargeReturn({ALIMONY_ROW, US_BOND_INTEREST_ROW, GOVERNMENT_PENSIONS_ROW});
  const RunResult run = runProgram(folder_, {"recalc", "BIG.NY9"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err,
            "nytax89: BIG.NY9: IT201 line 17: too large to compute\n"
            "nytax89: BIG.NY9: IT201 line 30: too large to compute\n");
}

// A value inside the range that takes a total past it is refused by set as the total.
TEST_F(TooLargeReportTest, SetRefusesAValueThatTakesATotalPastTheRange) {
  const std::string before = fileBytes(folder_ / "SAMPLE.NY9");
  const RunResult run = runProgram(folder_, {"set", "SAMPLE.NY9", "5=21474836.47"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "nytax89: SAMPLE.NY9: IT201 line 17: too large to compute\n");
  EXPECT_EQ(fileBytes(folder_ / "SAMPLE.NY9"), before);
}

// Other files of the run go on; the run fails.
TEST_F(TooLargeReportTest, TheOtherFilesOfARunAreStillDone) {
  writeTooLargeReturn();
  const RunResult run = runProgram(folder_, {"recalc", "BIG.NY9", "SAMPLE.NY9"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "nytax89: BIG.NY9: IT201 line 17: too large to compute\n");
  const RunResult print = runProgram(folder_, {"print", "BIG.NY9", "SAMPLE.NY9", "-o", "OUT.LDT"});
  EXPECT_EQ(print.status, 1);
  EXPECT_TRUE(std::filesystem::exists(folder_ / "OUT.LDT"));
}

}  // namespace
}  // namespace nytax::testing
