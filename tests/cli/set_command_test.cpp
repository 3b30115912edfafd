#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "cli/cli_fixture.h"

namespace nytax::testing {
namespace {

using Json = nlohmann::json;

class SetCommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fixture_.buildJointReturn();
    fixture_.save("JOINT.NY9");
  }
  Json shown() {
    const RunResult run = runProgram(fixture_.folder(), {"show", "--json", "JOINT.NY9"});
    EXPECT_EQ(run.status, 0) << run.err;
    return Json::parse(run.out);
  }
  CliReturnFixture fixture_;
};

// One line of each kind, by label, by name and by row, stored as the field editor stores what is
// typed; the return is recalculated before it is saved.
TEST_F(SetCommandTest, GoodValuesOfEachKindAreStoredAndTheReturnRecalculated) {
  const struct {
    std::string assignment;
    int row;
    Json value;
  } cases[] = {
      {"0=SMITH", 0, "SMITH "},             // text, blank-filled to its width
      {"18=1", 18, "1"},                    // character
      {"row:19=y", 19, "Y"},                // yes/no, either case
      {"22=2", 22, 2},                      // count
      {"row:61=42", 61, 42},                // number
      {"58=3100.25", 58, 310025},           // amount with decimals
      {"58=-12", 58, -1200},                // a negative amount
      {"62=12.5", 62, 1250},                // percentage
      {"64=1.5", 64, 150},                  // decimal
      {"itemized_medical=7", 58, 700},      // by name
      {"ITEMIZED_CONTRIBUTIONS=8", 61, 8},  // a name in either case
  };
  for (const auto& c : cases) {
    const RunResult run = runProgram(fixture_.folder(), {"set", "JOINT.NY9", c.assignment});
    ASSERT_EQ(run.status, 0) << c.assignment << ": " << run.err;
    EXPECT_EQ(run.err, "");
    const Json field = shown()["copies"][0]["fields"][c.row];
    if (c.value.is_string()) {
      EXPECT_EQ(field["value"].get<std::string>().substr(0, c.value.get<std::string>().size()),
                c.value)
          << c.assignment;
    } else {
      EXPECT_EQ(field["value"], c.value) << c.assignment;
    }
  }
}

TEST_F(SetCommandTest, RefusedValuesLeaveTheFileAsItWas) {
  const std::string before = fileBytes(fixture_.folder() / "JOINT.NY9");
  const struct {
    std::vector<std::string> args;
    int status;
    std::string err;
  } cases[] = {
      {{"19=X"}, 1, "nytax89: JOINT.NY9: 19: Invalid value\n"},                // yes/no
      {{"22=two"}, 1, "nytax89: JOINT.NY9: 22: Invalid value\n"},              // count
      {{"58=12a"}, 1, "nytax89: JOINT.NY9: 58: Invalid value\n"},              // amount
      {{"58=123456789012345"}, 1, "nytax89: JOINT.NY9: 58: Invalid value\n"},  // too wide
      {{"row:61=2147483648"},
       1,
       "nytax89: JOINT.NY9: row:61: Amount too large: at most 21,474,836.47\n"},
      {{"23=1"}, 1, "nytax89: JOINT.NY9: 23: Entry not permitted. Supporting form present.\n"},
      {{"62=-1"}, 1, "nytax89: JOINT.NY9: 62: Invalid value\n"},  // no sign on a percentage
      {{"ZZ=1"}, 1, "nytax89: JOINT.NY9: ZZ: no such line on RES\n"},
      {{"itemized=1"}, 1, "nytax89: JOINT.NY9: itemized: no such line on RES\n"},
      {{"row:999=1"}, 1, "nytax89: JOINT.NY9: row:999: no such line on RES\n"},
      {{"18"}, 2, "nytax89: 18: not LINE=VALUE\n"},
      {{"4=1", "--form", "STMT", "--copy", "9"},
       1,
       "nytax89: JOINT.NY9: the return has no copy 9 of STMT\n"},
      {{"4=1", "--form", "NOPE"}, 2, "nytax89: NOPE: no such form\n"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> args{"set", "JOINT.NY9"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const RunResult run = runProgram(fixture_.folder(), args);
    EXPECT_EQ(run.status, c.status) << c.args[0];
    EXPECT_EQ(run.err, c.err);
    EXPECT_EQ(fileBytes(fixture_.folder() / "JOINT.NY9"), before) << c.args[0];
  }
}

// The sample's amount lines are wide enough for amounts past the range, which are refused.
TEST(SetCommandRange, AnAmountPastTheRangeIsRefused) {
  const std::filesystem::path folder = makeTempFolder();
  std::filesystem::copy_file(std::filesystem::path(NYTAX_BUILD_DATA_DIR) / "samples" / "SAMPLE.NY9",
                             folder / "SAMPLE.NY9");
  const std::string before = fileBytes(folder / "SAMPLE.NY9");
  for (const std::string value : {"30000000", "-21474836.48"}) {
    const RunResult run = runProgram(folder, {"set", "SAMPLE.NY9", "5=" + value});
    EXPECT_EQ(run.status, 1) << value;
    EXPECT_EQ(run.err, "nytax89: SAMPLE.NY9: 5: Amount too large: at most 21,474,836.47\n");
  }
  EXPECT_EQ(fileBytes(folder / "SAMPLE.NY9"), before);
  std::filesystem::remove_all(folder);
}

// A line of a supporting copy, named by its form and copy; the line it supports follows.
TEST_F(SetCommandTest, ChangesALineOfASupportingCopy) {
  const RunResult run = runProgram(fixture_.folder(), {"set", "JOINT.NY9", "--form", "stmt",
                                                       "--copy", "2", "4=400", "--backup"});
  ASSERT_EQ(run.status, 0) << run.err;
  const Json after = shown();
  EXPECT_EQ(after["copies"][2]["fields"][STATEMENT_FIRST_AMOUNT]["value"], 40000);
  EXPECT_EQ(after["copies"][0]["fields"][INTEREST_ROW]["value"], 60000);
  EXPECT_TRUE(std::filesystem::exists(fixture_.folder() / "JOINT.BAK"));
}

// The shipped forms: a line is named by the label its screen shows in front of it, in either
// case. A label shared by a description and its amount, or by two columns, names the first
// amount; a number within a row's words ("4 head of household") names nothing. The label
// the line's checks know it by still works.
TEST(SetShippedFormsTest, LinesAreNamedByTheLabelsTheScreenShows) {
  TestProgram test(std::map<std::string, std::string>{{"NYTAX89_DATA", NYTAX_BUILD_DATA_DIR}});
  const std::filesystem::path samples = std::filesystem::path(NYTAX_BUILD_DATA_DIR) / "samples";
  test.writeFile("SAMPLE.NY9", fileBytes(samples / "SAMPLE.NY9"));
  test.writeFile("FED.R89", fileBytes(samples / "SAMPLE.R89"));
  const RunResult primed =
      runProgram(test.folder(), {"prime", "FED.R89", "--nonresident", "-o", "NR.NY9"});
  ASSERT_EQ(primed.status, 0) << primed.err;
  const struct {
    std::string file;
    std::string assignment;
    int row;
    Json value;
  } cases[] = {
      {"SAMPLE.NY9", "A=1", 18, "1"},  // the filing status, "A  Filing status"
      {"SAMPLE.NY9", "a=3", 18, "3"},      {"SAMPLE.NY9", "E=5", 22, 5},
      {"SAMPLE.NY9", "16=100", 39, 10000},  // not the description before it
      {"SAMPLE.NY9", "29=5", 55, 500},     {"SAMPLE.NY9", "A12=7", 69, 700},
      {"SAMPLE.NY9", "F1=4", 18, "4"},  // the label of the line's checks
      {"NR.NY9", "1=100", 26, 10000},   // the federal column
      {"NR.NY9", "4=7", 32, 700},       // not the filing status on "4 head of household"
  };
  for (const auto& c : cases) {
    const RunResult run = runProgram(test.folder(), {"set", c.file, c.assignment});
    ASSERT_EQ(run.status, 0) << c.assignment << ": " << run.err;
    const RunResult shown = runProgram(test.folder(), {"show", "--json", "--no-recalc", c.file});
    EXPECT_EQ(Json::parse(shown.out)["copies"][0]["fields"][c.row]["value"], c.value)
        << c.file << " " << c.assignment;
  }
  const RunResult unknown = runProgram(test.folder(), {"set", "SAMPLE.NY9", "Z9=1"});
  EXPECT_EQ(unknown.status, 1);
  EXPECT_EQ(unknown.err, "nytax89: SAMPLE.NY9: Z9: no such line on IT201\n");
}

}  // namespace
}  // namespace nytax::testing
