#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "cli/cli_fixture.h"

namespace nytax::testing {
namespace {

using Json = nlohmann::json;

constexpr int TOTAL_TAX_ROW = 104;

// --no-recalc is essential: otherwise `show` would calculate the tax itself and hide that the file
// is out of date.
Money storedTax(const std::filesystem::path& folder) {
  const RunResult run = runProgram(folder, {"show", "--no-recalc", "--json", "JOINT.NY9"});
  EXPECT_EQ(run.status, 0) << run.err;
  return Json::parse(run.out).at("copies").at(0).at("fields").at(TOTAL_TAX_ROW).at("value");
}

class RecalcCommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fixture_.buildJointReturn();
    fixture_.save("JOINT.NY9");
    stale_ = fileBytes(folder() / "JOINT.NY9");
  }
  const std::filesystem::path& folder() { return fixture_.folder(); }
  CliReturnFixture fixture_;
  std::string stale_;
};

TEST_F(RecalcCommandTest, MakesAStaleReturnCurrentAndKeepsTheOldOneAsBackup) {
  // Without this the later 11125 would not prove that the command changed anything.
  ASSERT_EQ(storedTax(folder()), 0);

  const RunResult run = runProgram(folder(), {"recalc", "--backup", "JOINT.NY9"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out + run.err, "");

  EXPECT_EQ(storedTax(folder()), 11125);
  // The backup must be the old file byte for byte, and no JOINT.$$$ or options file may remain
  // beside it.
  EXPECT_EQ(fileBytes(folder() / "JOINT.BAK"), stale_);
  EXPECT_FALSE(std::filesystem::exists(folder() / "JOINT.$$$"));
  EXPECT_FALSE(std::filesystem::exists(folder() / "RO89.OPT"));
}

// A second recalculation changes nothing but the time of saving; without --backup the
// earlier backup stays as it was.
TEST_F(RecalcCommandTest, WithoutBackupReplacesTheFileAndLeavesAnOldBackupAlone) {
  fixture_.test().writeFile("JOINT.BAK", "earlier backup");
  ASSERT_EQ(runProgram(folder(), {"recalc", "JOINT.NY9"}).status, 0);
  const std::string once = fileBytes(folder() / "JOINT.NY9");
  ASSERT_EQ(runProgram(folder(), {"recalc", "JOINT.NY9"}).status, 0);
  const std::string twice = fileBytes(folder() / "JOINT.NY9");

  // Shows that the first run did change the file; two runs that did nothing would also agree with
  // each other.
  EXPECT_NE(once, stale_);
  ASSERT_EQ(once.size(), twice.size());
  constexpr size_t stampEnd = 16;  // date and time of the header record
  EXPECT_EQ(once.substr(stampEnd), twice.substr(stampEnd));
  EXPECT_EQ(fileBytes(folder() / "JOINT.BAK"), "earlier backup");
}

// A file named in lower case on the host is replaced under its own name.
TEST_F(RecalcCommandTest, KeepsTheHostNameOfTheFile) {
  std::filesystem::rename(folder() / "JOINT.NY9", folder() / "joint.ny9");
  ASSERT_EQ(runProgram(folder(), {"recalc", "joint.ny9"}).status, 0);
  // The pair of checks needs a file system that tells upper from lower case, as otherwise both
  // names would find the same file.
  EXPECT_TRUE(std::filesystem::exists(folder() / "joint.ny9"));
  EXPECT_FALSE(std::filesystem::exists(folder() / "JOINT.NY9"));
  EXPECT_NE(fileBytes(folder() / "joint.ny9"), stale_);
}

// A file named twice is read the second time as its first save left it: the backup the
// second save keeps is the recalculated return, not the stale one.
TEST_F(RecalcCommandTest, AFileNamedTwiceIsReadAgainAsItsFirstSaveLeftIt) {
  const RunResult run = runProgram(folder(), {"recalc", "--backup", "JOINT.NY9", "JOINT.NY9"});
  ASSERT_EQ(run.status, 0) << run.err;
  const std::string backup = fileBytes(folder() / "JOINT.BAK");
  const std::string saved = fileBytes(folder() / "JOINT.NY9");
  EXPECT_NE(backup, stale_);
  constexpr size_t stampEnd = 16;
  ASSERT_EQ(backup.size(), saved.size());
  EXPECT_EQ(backup.substr(stampEnd), saved.substr(stampEnd));
}

// More returns than wait at once are saved in several batches, each whole.
TEST_F(RecalcCommandTest, ManyReturnsAreEachSavedAndNothingIsLeftBehind) {
  std::vector<std::string> arguments{"recalc"};
  for (int i = 0; i < 130; ++i) {
    const std::string name = "R" + std::to_string(1000 + i) + ".NY9";
    std::filesystem::copy_file(folder() / "JOINT.NY9", folder() / name);
    arguments.push_back(name);
  }
  const RunResult run = runProgram(folder(), arguments);
  ASSERT_EQ(run.status, 0) << run.err;
  const std::string saved = fileBytes(folder() / "R1000.NY9");
  EXPECT_NE(saved, stale_);
  for (size_t i = 1; i < arguments.size(); ++i) {
    const std::string bytes = fileBytes(folder() / arguments[i]);
    ASSERT_EQ(bytes.size(), saved.size()) << arguments[i];
    EXPECT_EQ(bytes.substr(16), saved.substr(16)) << arguments[i];
  }
  for (const auto& entry : std::filesystem::directory_iterator(folder())) {
    EXPECT_NE(entry.path().filename().string().front(), '.') << entry.path();
  }
}

}  // namespace
}  // namespace nytax::testing
