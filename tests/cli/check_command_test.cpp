/*
 * Runs the built program's check command on returns in a temporary folder and compares its exit
 * status and output with exact expected text. The fixture reads the sample return once as JSON; a
 * test changes a copy of that document and imports it as a new return file, which check then
 * reads. Problems give exit status 1, while a clean return or one with only a note gives 0. The
 * last test starts from a federal sample through prime instead.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "cli/cli_fixture.h"

namespace nytax::testing {
namespace {

using Json = nlohmann::ordered_json;

// Rows of the resident main form.
constexpr int FIRST_NAME = 0;
constexpr int SOCIAL_SECURITY_NUMBER = 2;
constexpr int SPOUSE_FIRST_NAME = 3;
constexpr int DATE_OF_DEATH = 17;
constexpr int ALIMONY = 27;
constexpr int FILING_STATUS = 18;
constexpr int TOTAL_INCOME = 40;
constexpr int CITY_RESIDENT = 92;
constexpr int PROPERTY_TAX_CREDIT = 105;

// Returns made from the sample return, which has nothing to find, with one thing changed.
class CheckCommandTest : public ::testing::Test {
 protected:
  CheckCommandTest() : folder_(makeTempFolder()) {
    std::filesystem::copy_file(
        std::filesystem::path(NYTAX_BUILD_DATA_DIR) / "samples" / "SAMPLE.NY9",
        folder_ / "SAMPLE.NY9");
    // Shown without recalculation, so the document holds the values as the file stores them.
    const RunResult shown = runProgram(folder_, {"show", "--json", "--no-recalc", "SAMPLE.NY9"});
    // ASSERT macros return from the function and cannot be used in a constructor; if show printed
    // nothing, the parse below throws and the test still fails.
    EXPECT_EQ(shown.status, 0) << shown.err;
    sample_ = Json::parse(shown.out);
  }
  ~CheckCommandTest() override { std::filesystem::remove_all(folder_); }

  // The sample changed by `change`, saved as `name`.
  void make(const std::string& name, const std::function<void(Json&)>& change) {
    // Works on a copy, so changes made for one case do not carry over into the next.
    Json document = sample_;
    change(document);
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before import reads it.
    std::ofstream(folder_ / "DATA.json") << document.dump();
    // The loop over cases writes CASE.NY9 again and again, which --force permits.
    const RunResult run = runProgram(folder_, {"import", "DATA.json", "--output", name, "--force"});
    // A failure here returns from make only; the calling test goes on, already marked as failed.
    ASSERT_EQ(run.status, 0) << run.err;
  }

  std::filesystem::path folder_;
  Json sample_;
};

std::function<void(Json&)> mainLine(int row, const Json& value) {
  // Captures by value, because the returned function is called after the arguments, often
  // temporaries, are gone.
  return [row, value](Json& document) { document["copies"][0]["fields"][row]["value"] = value; };
}

// Checking reads a return and writes nothing.
TEST_F(CheckCommandTest, TheSampleHasNothingToFind) {
  const std::string before = fileBytes(folder_ / "SAMPLE.NY9");
  const RunResult run = runProgram(folder_, {"check", "SAMPLE.NY9"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "SAMPLE.NY9: no findings\n");
  // Wrapped in EXPECT_TRUE, so a mismatch does not print the binary content of both files.
  EXPECT_TRUE(fileBytes(folder_ / "SAMPLE.NY9") == before);
}

// Each return has one problem, which check names at its line; the exit status is 1.
TEST_F(CheckCommandTest, NamesTheOneProblemOfEachReturn) {
  const struct {
    const char* name;
    std::function<void(Json&)> change;
    // The text after "problem: "; the loop adds the file name and severity in front.
    std::string finding;
  } cases[] = {
      {"blank social security number", mainLine(SOCIAL_SECURITY_NUMBER, "           "),
       "IT201 copy 1, row 2 \"Social security number\": blank"},
      {"number written otherwise", mainLine(SOCIAL_SECURITY_NUMBER, "123456789  "),
       "IT201 copy 1, row 2 \"Social security number\": not a social security number "
       "of the form 123-45-6789"},
      {"blank name", mainLine(FIRST_NAME, ""), "IT201 copy 1, row 0 \"First name\": blank"},
      {"spouse of a joint return without a name", mainLine(SPOUSE_FIRST_NAME, ""),
       "IT201 copy 1, row 3 \"Spouse's first name\": blank"},
      {"unanswered filing status", mainLine(FILING_STATUS, " "),
       "IT201 copy 1, row 18, line A \"Filing status (1 to 5)\": unanswered"},
      {"unanswered New York City question", mainLine(CITY_RESIDENT, "_"),
       "IT201 copy 1, row 92 \"New York City resident for all of 1989 (Y/N)\": unanswered (Y or "
       "N)"},
      {"failed field check", mainLine(DATE_OF_DEATH, "13-01-89"),
       "IT201 copy 1, row 17 \"Date of death (MM-DD-YY)\": Bad date format. Enter as "
       "MM-DD-YY (01-01-90)"},
      {"a total past the range of an amount", mainLine(ALIMONY, 2147483647),
       "IT201 copy 1, row 40, line 17 \"Total income (add lines 1 through 16)\": too large to "
       "compute"},
      {"empty supporting copy",
       [](Json& document) {
         // The copy is attached to row 105 of the main form, reported as line "57". It has no
         // "fields" member, hence the finding that it holds no value.
         document["copies"].push_back({{"form", "IT214"},
                                       {"parentType", 1},
                                       {"parentCopyNumber", 1},
                                       {"parentField", PROPERTY_TAX_CREDIT}});
       },
       "IT214 copy 1, attached to IT201 copy 1 line \"57\": holds no value"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    make("CASE.NY9", c.change);
    const RunResult run = runProgram(folder_, {"check", "CASE.NY9"});
    EXPECT_EQ(run.status, 1) << run.err;
    // Compares the whole output, so an extra finding caused by the change would fail the case too.
    EXPECT_EQ(run.out, "CASE.NY9: problem: " + c.finding + "\n");
    EXPECT_EQ(run.err, "");
  }
}

// An overridden computed line is a note: the return is still fit to be filed.
TEST_F(CheckCommandTest, NotesAnOverriddenComputedLine) {
  make("NOTE.NY9", [](Json& document) {
    // Changes two members of the field, the flag and the value, which mainLine cannot do.
    Json& line = document["copies"][0]["fields"][TOTAL_INCOME];
    line["override"] = true;
    line["value"] = 5000000;
  });
  const RunResult run = runProgram(folder_, {"check", "NOTE.NY9"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out,
            "NOTE.NY9: note: IT201 copy 1, row 40, line 17 \"Total income (add lines 1 through "
            "16)\": a computed line, overridden\n");
}

// Several files as the other commands take them: each is checked, one that cannot be read
// is reported, and the exit status is the worst.
TEST_F(CheckCommandTest, ChecksEachFileAndGivesOneDocumentAReturn) {
  // An empty string counts as blank just as the eleven spaces of the earlier case do.
  make("BLANK.NY9", mainLine(SOCIAL_SECURITY_NUMBER, ""));
  const RunResult run =
      runProgram(folder_, {"check", "--json", "SAMPLE.NY9", "BLANK.NY9", "NONE.NY9"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "nytax89: NONE.NY9: Disk drive error (No such file or directory)\n");
  // Each document stands on one line, so the first newline separates the two returns. The second
  // parse rejects anything but whitespace after its document, so output for NONE.NY9 would fail
  // it.
  const size_t newline = run.out.find('\n');
  ASSERT_NE(newline, std::string::npos);
  EXPECT_EQ(Json::parse(run.out.substr(0, newline)),
            Json({{"file", "SAMPLE.NY9"}, {"problems", false}, {"findings", Json::array()}}));
  const Json blank = Json::parse(run.out.substr(newline + 1));
  EXPECT_EQ(blank["problems"], true);
  // Stops here if the count is wrong, before the element is read.
  ASSERT_EQ(blank["findings"].size(), 1u);
  // The label is null because this row has no line label, as in the text form, which gives only
  // "row 2". The main form hangs from no other copy, so attachedTo is null as well.
  EXPECT_EQ(blank["findings"][0], Json({{"severity", "problem"},
                                        {"index", 0},
                                        {"form", "IT201"},
                                        {"copyNumber", 1},
                                        {"row", 2},
                                        {"label", nullptr},
                                        {"name", "social_security_number"},
                                        {"caption", "Social security number"},
                                        {"attachedTo", nullptr},
                                        {"finding", "blank"}}));
}

// The nonresident return asks where the filer lived instead of the city questions.
TEST_F(CheckCommandTest, AskANonresidentReturnForItsResidence) {
  const std::filesystem::path federal =
      std::filesystem::path(NYTAX_BUILD_DATA_DIR) / "samples" / "SAMPLE.R89";
  const RunResult primed =
      runProgram(folder_, {"prime", federal.string(), "-o", "NONRES.NY9", "--nonresident"});
  ASSERT_EQ(primed.status, 0) << primed.err;
  const RunResult run = runProgram(folder_, {"check", "NONRES.NY9"});
  EXPECT_EQ(run.status, 1);
  // Two questions remain unanswered after priming, listed in row order with the file name repeated
  // on each line. The exact match also shows that no New York City question is reported.
  EXPECT_EQ(run.out,
            "NONRES.NY9: problem: IT203 copy 1, row 20 \"Can you be claimed as a dependent on "
            "another return? (Y/N)\": unanswered (Y or N)\n"
            "NONRES.NY9: problem: IT203 copy 1, row 21 \"Residence: 1 nonresident 2 moved "
            "into NYS 3 moved out\": unanswered\n");
}

}  // namespace
}  // namespace nytax::testing
