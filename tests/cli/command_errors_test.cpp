#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "cli/cli_fixture.h"

namespace nytax::testing {
namespace {

class CommandErrorsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fixture_.buildJointReturn();
    fixture_.save("JOINT.NY9");
    const std::string whole = fileBytes(folder() / "JOINT.NY9");
    // Cut inside the last field record.
    fixture_.test().writeFile("CUT.NY9", whole.substr(0, whole.size() - 2));
    fixture_.test().writeFile("JOINT.BAK", whole);
  }
  const std::filesystem::path& folder() { return fixture_.folder(); }
  CliReturnFixture fixture_;
};

TEST_F(CommandErrorsTest, EachFailureHasItsStatusAndTheProgramsMessage) {
  const struct {
    std::vector<std::string> args;
    int status;
    std::string err;
  } cases[] = {
      {{"show", "MISSING.NY9"},
       1,
       "nytax89: MISSING.NY9: Disk drive error (No such file or directory)\n"},
      {{"show", "--json", "CUT.NY9"}, 1, "nytax89: CUT.NY9: Error loading tax return\n"},
      {{"recalc", "CUT.NY9"}, 1, "nytax89: CUT.NY9: Error loading tax return\n"},
      {{"show", "longer-than-dos.ny9"},
       2,
       "nytax89: longer-than-dos.ny9: not a DOS file name (up to 8 characters, a dot and up "
       "to 3)\n"},
      {{"recalc", "JOINT.BAK"},
       2,
       "nytax89: JOINT.BAK: recalc saves a return file, whose name ends in .NY9\n"},
      {{"show", ""}, 2, "nytax89: a file name is empty\n"},
  };
  for (const auto& c : cases) {
    const RunResult run = runProgram(folder(), c.args);
    EXPECT_EQ(run.status, c.status) << c.args[1];
    EXPECT_EQ(run.err, c.err);
    EXPECT_EQ(run.out, "");
  }
}

TEST_F(CommandErrorsTest, BadCommandLinesAreUsageErrors) {
  const struct {
    std::vector<std::string> args;
    std::string said;
  } cases[] = {
      {{"show", "JOINT.NY9", "--bogus"}, "--bogus"},
      {{"show"}, "FILE is required"},
      {{"recalc", "JOINT.NY9", "extra"}, "extra"},
      {{"--frobnicate"}, "--frobnicate"},
  };
  for (const auto& c : cases) {
    const RunResult run = runProgram(folder(), c.args);
    EXPECT_EQ(run.status, 2) << c.said;
    EXPECT_NE(run.err.find(c.said), std::string::npos) << run.err;
    EXPECT_EQ(run.err.rfind("nytax89: ", 0), 0u) << run.err;
  }
}

TEST_F(CommandErrorsTest, HelpAndVersionSucceed) {
  const RunResult help = runProgram(folder(), {"--help"});
  EXPECT_EQ(help.status, 0);
  for (const char* subcommand : {"show", "recalc", "prime"}) {
    EXPECT_NE(help.out.find(subcommand), std::string::npos) << subcommand;
  }
  const RunResult showHelp = runProgram(folder(), {"show", "--help"});
  EXPECT_EQ(showHelp.status, 0);
  EXPECT_NE(showHelp.out.find("--no-recalc"), std::string::npos);
  const RunResult version = runProgram(folder(), {"--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_THAT(version.out, ::testing::MatchesRegex("nytax89 [0-9]+\\.[0-9]+\\.[0-9]+\n"));
}

// When the new file cannot be written the previous one stays as it was.
TEST_F(CommandErrorsTest, RecalcThatCannotWriteKeepsTheFile) {
  const std::string before = fileBytes(folder() / "JOINT.NY9");
  std::filesystem::create_directory(folder() / "JOINT.$$$");
  const RunResult run = runProgram(folder(), {"recalc", "JOINT.NY9"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "nytax89: JOINT.NY9: Invalid filename\n");
  EXPECT_EQ(fileBytes(folder() / "JOINT.NY9"), before);
}

TEST_F(CommandErrorsTest, WithoutFormsTheProgramCannotStart) {
  const std::filesystem::path empty = makeTempFolder();
  const RunResult run = runProgram(empty, {"show", "JOINT.NY9"}, {{"NYTAX89_DATA", empty}});
  EXPECT_EQ(run.status, EXIT_FATAL);
  EXPECT_EQ(run.err, "nytax89: FORMS.S89 file not found\n");
  EXPECT_TRUE(std::filesystem::is_empty(empty));
  std::filesystem::remove_all(empty);
}

}  // namespace
}  // namespace nytax::testing
