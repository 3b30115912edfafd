/*
 * Runs the `prime` command on federal returns and checks the New York returns it writes, or the
 * message and status when it refuses. The fixture puts a built federal return, FED.R89, into the
 * test folder, and the commands run there as separate calls whose status and output come back in a
 * RunResult. One test makes its expected bytes in-process along the F3 path; others read the new
 * return back through `show --json`. Amounts are whole cents, so 2500000 stands for 25,000.00.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "cli/cli_fixture.h"
#include "dialogs/prime_from_federal.h"
#include "returns/federal_priming.h"
#include "support/federal_file_builder.h"
#include "ui/keyboard.h"

namespace nytax::testing {
namespace {

using Json = nlohmann::json;

// Bytes after the header record's date and time.
constexpr size_t STAMP_END = 16;
// Both rows index the `fields` array of a resident form's copy in the JSON of `show`. The
// nonresident form has the same two amounts at 26 and 124.
constexpr int WAGES_ROW = 23;
constexpr int NY_WITHHELD_ROW = 106;

// The calls' order matters: the field calls follow the form they fill. The state text "NY" comes
// last, so a test that drops bytes from the end damages that record.
std::string federalReturn() {
  FederalFileBuilder federal;
  federal.header("FEDERAL SAMPLE")
      .carry()
      .form(1)
      .text(0, "JANE Q", 12)
      .text(1, "PUBLIC", 20)
      .character(16, '2')
      .shortValue(60, 2)
      .shortValue(61, 1)
      .amount(74, 2500000)
      .amount(77, 12000)
      .character(121, 'X')
      .form(18)
      .amount(15, 80000)
      .text(16, "NY", 2);
  return federal.bytes();
}

// The shipped forms, with the federal return in the folder.
class PrimeCommandTest : public ::testing::Test {
 protected:
  PrimeCommandTest()
      : test_(std::map<std::string, std::string>{{"NYTAX89_DATA", NYTAX_BUILD_DATA_DIR}}) {
    test_.writeFile("FED.R89", federalReturn());
  }
  const std::filesystem::path& folder() { return test_.folder(); }

  // The return F3 gives: a new resident return primed from the first federal return
  // marked on the list, saved.
  std::string primedWithF3() {
    // The work file must be open and cleared before a new return is started in it. It is closed
    // and then removed once F3.NY9 is written, so it does not outlive the helper.
    Program& program = test_.program();
    startUp(program);
    EXPECT_EQ(openWorkFile(program, '1'), 1);
    clearReturn(program);
    EXPECT_EQ(startNewReturn(program, FORM_RESIDENT), 1);
    // Both keys are queued before primeFromFederal is called, because that call takes them while
    // it runs.
    test_.console().pushKey('Y');
    test_.console().pushKey(keys::F2);
    EXPECT_EQ(primeFromFederal(program), 1);
    EXPECT_EQ(writeReturnFile(program, "C:\\F3.NY9"), 1);
    program.files().close(program.workFile);
    program.files().remove(program.workFilePath);
    return fileBytes(folder() / "F3.NY9");
  }

  TestProgram test_;
};

TEST_F(PrimeCommandTest, GivesForTheSampleFederalFileTheReturnThatF3Gives) {
  const std::filesystem::path sample =
      std::filesystem::path(NYTAX_BUILD_DATA_DIR) / "samples" / "SAMPLE.R89";
  ASSERT_TRUE(std::filesystem::exists(sample)) << sample << " is written by nytax_samples_data";
  // F3 marks the first return on its list: the sample is the only one in the folder.
  std::filesystem::remove(folder() / "FED.R89");
  test_.writeFile("SAMPLE.R89", fileBytes(sample));
  const std::string expected = primedWithF3();

  const RunResult run = runProgram(folder(), {"prime", sample.string(), "--output", "OUT.NY9"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out + run.err, "");

  const std::string primed = fileBytes(folder() / "OUT.NY9");
  // The two returns are made at different moments, so the date and time in bytes 3 to 15 may
  // differ. The comparison covers bytes 0 to 2 and everything from byte 16 on.
  ASSERT_EQ(primed.size(), expected.size());
  EXPECT_EQ(primed.substr(STAMP_END), expected.substr(STAMP_END));
  EXPECT_EQ(primed.substr(0, 3), expected.substr(0, 3));
}

TEST_F(PrimeCommandTest, PrimesANonresidentReturnWhenAsked) {
  ASSERT_EQ(runProgram(folder(), {"prime", "FED.R89", "-o", "NONRES.NY9", "--nonresident"}).status,
            0);
  const RunResult show = runProgram(folder(), {"show", "--no-recalc", "--json", "NONRES.NY9"});
  ASSERT_EQ(show.status, 0) << show.err;
  const Json shown = Json::parse(show.out);
  // The description comes back with its trailing blanks, which are part of the comparison.
  EXPECT_EQ(shown.at("description"), "FEDERAL SAMPLE           ");
  const Json& main = shown.at("copies").at(0);
  EXPECT_EQ(main.at("formType"), FORM_NONRESIDENT);
  // Federal wages go to line 26 of the nonresident form; the state withholding shares its
  // storage with the resident form's row.
  EXPECT_EQ(main.at("fields").at(26).at("value"), 2500000);
  EXPECT_EQ(main.at("fields").at(124).at("value"), 80000);
}

TEST_F(PrimeCommandTest, RefusesToReplaceAReturnUnlessForced) {
  // Four bytes that are no return make any write to the file visible after the refusal.
  test_.writeFile("OUT.NY9", "kept");
  const RunResult refused = runProgram(folder(), {"prime", "FED.R89", "--output", "OUT.NY9"});
  EXPECT_EQ(refused.status, 1);
  EXPECT_EQ(refused.err, "nytax89: OUT.NY9: exists already (--force replaces it)\n");
  EXPECT_EQ(test_.readFile("OUT.NY9"), "kept");

  const RunResult forced =
      runProgram(folder(), {"prime", "FED.R89", "--output", "OUT.NY9", "--force"});
  ASSERT_EQ(forced.status, 0) << forced.err;
  const RunResult show = runProgram(folder(), {"show", "--json", "OUT.NY9"});
  ASSERT_EQ(show.status, 0) << show.err;
  const Json shown = Json::parse(show.out);
  const Json& main = shown.at("copies").at(0);
  EXPECT_EQ(main.at("fields").at(WAGES_ROW).at("value"), 2500000);
  EXPECT_EQ(main.at("fields").at(NY_WITHHELD_ROW).at("value"), 80000);
}

TEST_F(PrimeCommandTest, FailuresNameTheFileAndTheProgramsMessage) {
  const std::string federal = federalReturn();
  // Cut inside the last field record.
  test_.writeFile("CUT.R89", federal.substr(0, federal.size() - 2));
  // Wages past the range of an amount.
  test_.writeFile("BIG.R89", FederalFileBuilder().form(1).amount(74, INT32_MIN).bytes());
  // Status 1 is for a file that cannot be read, converted or written, status 2 for a name of the
  // wrong kind. FED.NY9 does not exist, yet its case gets the name message, so the name is judged
  // first. In BIG.R89 the wages are -2147483648, whose size is one cent more than the limit of
  // 2147483647 cents, or 21,474,836.47.
  const struct {
    std::vector<std::string> args;
    int status;
    std::string err;
  } cases[] = {
      {{"prime", "NONE.R89", "-o", "A.NY9"},
       1,
       "nytax89: NONE.R89: Disk drive error (No such file or directory)\n"},
      {{"prime", "CUT.R89", "-o", "A.NY9"}, 1, "nytax89: CUT.R89: Error loading tax return\n"},
      {{"prime", "BIG.R89", "-o", "A.NY9"},
       1,
       "nytax89: BIG.R89: Line 1: more than 21,474,836.47\n"},
      {{"prime", "FED.R89", "-o", "missing/A.NY9"},
       1,
       "nytax89: missing/A.NY9: Disk drive error (No such file or directory)\n"},
      {{"prime", "FED.R89", "-o", "A.TXT"},
       2,
       "nytax89: A.TXT: the output must be a file NAME.NY9\n"},
      {{"prime", "FED.NY9", "-o", "A.NY9"},
       2,
       "nytax89: FED.NY9: the federal return must be a file NAME.R89\n"},
  };
  for (const auto& c : cases) {
    const RunResult run = runProgram(folder(), c.args);
    // The label prints the input and output names, so a new case must keep them at places 1 and 3
    // of its arguments.
    EXPECT_EQ(run.status, c.status) << c.args[1] << " " << c.args[3];
    EXPECT_EQ(run.err, c.err);
  }
  // One look after the loop is enough, since nothing in the loop removes an A.NY9 that a case
  // might have left.
  EXPECT_FALSE(std::filesystem::exists(folder() / "A.NY9"));
}

}  // namespace
}  // namespace nytax::testing
