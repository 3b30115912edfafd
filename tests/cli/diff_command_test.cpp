/*
 * Runs the program's `diff` command on pairs of saved returns and checks the exit status together
 * with the text or JSON it prints. The fixture saves one return under two names and a changed
 * version under a third, which gives the tests an equal pair and a differing pair. Status 0 stands
 * for equal, 1 for different and 2 for a comparison that could not be made.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "cli/cli_fixture.h"

namespace nytax::testing {
namespace {

using Json = nlohmann::json;

class DiffCommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fixture_.buildJointReturn();
    fixture_.save("JOINT.NY9");
    fixture_.save("SAME.NY9");
    // Amounts are in cents, so 310000 is printed as 3100.00. This write must follow the first two
    // saves: made earlier, it would reach all three files and no pair would differ.
    writeMoney(fixture_.program(), FORM_RESIDENT, 58, 310000);
    fixture_.save("CHANGED.NY9");
  }
  CliReturnFixture fixture_;
};

TEST_F(DiffCommandTest, EqualReturnsShowOnlyTheirResultLines) {
  const RunResult run = runProgram(fixture_.folder(), {"diff", "JOINT.NY9", "SAME.NY9"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out,
            "JOINT.NY9: TAX = 111.25  REFUND = 88.75\n"
            "SAME.NY9: TAX = 111.25  REFUND = 88.75\n");
}

// The changed line and the lines computed from it, each with its caption, then both
// result lines; the exit status says they differ.
TEST_F(DiffCommandTest, DifferentReturnsShowTheLinesThatDiffer) {
  const RunResult run = runProgram(fixture_.folder(), {"diff", "JOINT.NY9", "CHANGED.NY9"});
  EXPECT_EQ(run.status, 1) << run.err;
  EXPECT_EQ(run.err, "");
  EXPECT_TRUE(
      run.out.starts_with("RES copy 1\n  58    Line 58: 3000.00 | 3100.00\n"
                          "  66  66  Line 66: 500000 | 510000\n"))
      << run.out;
  // The leading newline ties the name to the start of a line. The tax after it is left open.
  EXPECT_NE(run.out.find("\nCHANGED.NY9: TAX = "), std::string::npos) << run.out;

  const RunResult json =
      runProgram(fixture_.folder(), {"diff", "--json", "JOINT.NY9", "CHANGED.NY9"});
  EXPECT_EQ(json.status, 1);
  const Json shown = Json::parse(json.out);
  EXPECT_EQ(shown["equal"], false);
  const Json& first = shown["lines"][0];
  EXPECT_EQ(first["form"], "RES");
  EXPECT_EQ(first["row"], 58);
  EXPECT_EQ(first["caption"], "Line 58");
  EXPECT_EQ(first["first"], 300000);
  EXPECT_EQ(first["second"], 310000);
  // JSON gives cents as whole numbers: 11125 is the 111.25 of the text output.
  EXPECT_EQ(shown["result"]["first"]["tax"], 11125);
}

// A caption that ends in a colon of its own gets no second one before the values.
TEST(DiffSampleTest, ACaptionEndingInAColonIsNotGivenASecond) {
  TestProgram test(std::map<std::string, std::string>{{"NYTAX89_DATA", NYTAX_BUILD_DATA_DIR}});
  const std::string sample =
      fileBytes(std::filesystem::path(NYTAX_BUILD_DATA_DIR) / "samples" / "SAMPLE.NY9");
  test.writeFile("SAMPLE.NY9", sample);
  test.writeFile("OTHER.NY9", sample);
  // Asserted, because without this change the two files would be equal and the checks below would
  // say nothing about captions.
  ASSERT_EQ(runProgram(test.folder(), {"set", "OTHER.NY9", "row:41=KEOGH"}).status, 0);
  const RunResult run = runProgram(test.folder(), {"diff", "SAMPLE.NY9", "OTHER.NY9"});
  EXPECT_EQ(run.status, 1) << run.err;
  // Row 41 holds a description, so tax and refund agree on both sides and the status is still 1.
  EXPECT_EQ(run.out,
            "IT201 copy 1\n"
            "  41  18  Federal adjustments, identify: IRA DEDUCTION | KEOGH\n"
            "SAMPLE.NY9: TAX = 3528.00  REFUND = 690.00\n"
            "OTHER.NY9: TAX = 3528.00  REFUND = 690.00\n");
}

// A return that cannot be compared is trouble, 2, never the 1 of returns that differ.
TEST_F(DiffCommandTest, AFileThatCannotBeComparedIsTroubleNotADifference) {
  const std::string whole = fileBytes(fixture_.folder() / "JOINT.NY9");
  fixture_.test().writeFile("CUT.NY9", whole.substr(0, whole.size() - 2));
  const struct {
    std::vector<std::string> files;
    std::string errStart;
  } cases[] = {
      {{"JOINT.NY9", "MISSING.NY9"}, "nytax89: MISSING.NY9: Disk drive error"},
      {{"CUT.NY9", "JOINT.NY9"}, "nytax89: CUT.NY9: Error loading tax return"},
      {{"JOINT.NY9", "not-a-dos-name.ny9"}, "nytax89: not-a-dos-name.ny9: not a DOS file name"},
  };
  for (const auto& c : cases) {
    for (const bool json : {false, true}) {
      std::vector<std::string> args{"diff", c.files[0], c.files[1]};
      if (json) args.push_back("--json");
      const RunResult run = runProgram(fixture_.folder(), args);
      EXPECT_EQ(run.status, 2) << c.errStart;
      // Compared by its start only, as a reason in brackets may follow the message.
      EXPECT_TRUE(run.err.starts_with(c.errStart)) << run.err;
    }
  }
}

}  // namespace
}  // namespace nytax::testing
