#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "cli/cli_fixture.h"

namespace nytax::testing {
namespace {

using Json = nlohmann::json;

// A member's text; empty for anything else (null when a field has no line name).
std::string textOf(const Json& value) { return value.is_string() ? value.get<std::string>() : ""; }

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
  // What is said of the damaged file: the program's message and where the file ends.
  std::string cutMessage() {
    return "nytax89: CUT.NY9: Error loading tax return: cut short at byte " +
           std::to_string(fileBytes(fixture_.folder() / "CUT.NY9").size());
  }
  CliReturnFixture fixture_;
};

// The damaged file in the middle is reported with its name; the others are shown, one
// JSON document a line, and the run ends with the status of the failure.
TEST_F(SeveralFilesTest, ADamagedFileAmongOthersIsReportedAndTheOthersShown) {
  const RunResult run =
      runProgram(fixture_.folder(), {"show", "--json", "FIRST.NY9", "CUT.NY9", "LAST.NY9"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, cutMessage() + "\n");
  std::istringstream lines(run.out);
  std::vector<std::string> names;
  for (std::string line; std::getline(lines, line);) {
    names.push_back(Json::parse(line).at("name"));
  }
  EXPECT_EQ(names, (std::vector<std::string>{"FIRST", "LAST"}));
}

// Each return goes out as it is made: on one stream, the first return's document comes
// before the message about the damaged file after it, and the last return's after.
TEST_F(SeveralFilesTest, EachReturnIsWrittenBeforeTheNextIsRead) {
  const std::filesystem::path both = fixture_.folder() / "BOTH";
  const std::string command = "cd " + shellQuoted(fixture_.folder().string()) +
                              " && env NYTAX89_DATA=" + shellQuoted(NYTAX_BUILD_DATA_DIR) + " " +
                              shellQuoted(NYTAX_BINARY) +
                              " show --json FIRST.NY9 CUT.NY9 LAST.NY9 >" +
                              shellQuoted(both.string()) + " 2>&1";
  ASSERT_EQ(WEXITSTATUS(std::system(command.c_str())), 1);
  std::istringstream lines(fileBytes(both));
  std::vector<std::string> order;
  for (std::string line; std::getline(lines, line);) {
    order.push_back(line.starts_with("{") ? textOf(Json::parse(line).at("name")) : line);
  }
  EXPECT_EQ(order, (std::vector<std::string>{"FIRST", cutMessage(), "LAST"}));
}

// The shipped sample and the two golden returns, which between them hold every form, with
// a damaged file among them: each line is the document `show --json` writes of that return
// alone, and every field of every form carries its caption and its line name.
TEST(SeveralShippedFilesTest, EachLineIsTheDocumentOfOneReturnWithCaptionsAndNames) {
  const std::filesystem::path folder = makeTempFolder();
  const std::filesystem::path golden(NYTAX_GOLDEN_RETURNS_DIR);
  const std::filesystem::path sources[] = {
      std::filesystem::path(NYTAX_BUILD_DATA_DIR) / "samples" / "SAMPLE.NY9",
      golden / "RESIDENT.NY9", golden / "NONRES.NY9"};
  for (const std::filesystem::path& source : sources) {
    std::filesystem::copy_file(source, folder / source.filename());
  }
  const std::string resident = fileBytes(folder / "RESIDENT.NY9");
  std::ofstream(folder / "CUT.NY9", std::ios::binary) << resident.substr(0, resident.size() / 3);

  const std::vector<std::string> names = {"SAMPLE.NY9", "RESIDENT.NY9", "NONRES.NY9"};
  const RunResult run =
      runProgram(folder, {"show", "--json", "SAMPLE.NY9", "RESIDENT.NY9", "CUT.NY9", "NONRES.NY9"});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("CUT.NY9"), std::string::npos) << run.err;
  EXPECT_TRUE(run.out.ends_with("}\n"));
  std::istringstream lines(run.out);
  std::set<std::string> forms;
  size_t shown = 0;
  for (std::string line; std::getline(lines, line); ++shown) {
    ASSERT_LT(shown, names.size()) << line;
    SCOPED_TRACE(names[shown]);
    const Json document = Json::parse(line);
    EXPECT_EQ(document, Json::parse(runProgram(folder, {"show", "--json", names[shown]}).out));
    for (const Json& copy : document.at("copies")) {
      forms.insert(copy.at("form").get<std::string>());
      for (const Json& field : copy.at("fields")) {
        const std::string where = copy.at("form").get<std::string>() + " row " +
                                  std::to_string(field.at("row").get<int>());
        // A numbered row of a statement shows its label alone.
        EXPECT_NE(textOf(field.at("label")) + textOf(field.at("caption")), "") << where;
        EXPECT_NE(textOf(field.at("name")), "") << where;
      }
    }
  }
  EXPECT_EQ(shown, names.size());
  // Every form the catalogue offers beside the main screen.
  EXPECT_EQ(forms.size(), 13u);
  std::filesystem::remove_all(folder);
}

TEST_F(SeveralFilesTest, RecalcGoesOnAfterAFailureAndTheWorstStatusWins) {
  const RunResult run =
      runProgram(fixture_.folder(), {"recalc", "CUT.NY9", "FIRST.NY9", "LONGER-THAN.NY9"});
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.err.find(cutMessage() + "\n"), std::string::npos);
  EXPECT_NE(run.err.find("LONGER-THAN.NY9: not a DOS file name"), std::string::npos);
  const RunResult shown =
      runProgram(fixture_.folder(), {"show", "--json", "--no-recalc", "FIRST.NY9"});
  EXPECT_EQ(Json::parse(shown.out)["result"]["tax"], 11125);
}

}  // namespace
}  // namespace nytax::testing
