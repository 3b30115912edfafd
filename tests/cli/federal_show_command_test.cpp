/*
 * Checks what `federal show` prints for a small federal return, as a table and as JSON, and what
 * it does when some of several files cannot be shown. The return mixes fields found in the federal
 * field table with others known only by number, so both ways of showing a field appear. Output is
 * compared in full where its layout matters, and by single JSON values elsewhere.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "cli/cli_fixture.h"
#include "returns/federal_field_table.h"
#include "support/federal_file_builder.h"

namespace nytax::testing {
namespace {

using Json = nlohmann::ordered_json;

// The folder starts out empty. Each test writes the files it names, so one test can place good,
// cut and wrongly named files side by side.
class FederalShowTest : public ::testing::Test {
 protected:
  FederalShowTest() : folder_(makeTempFolder()) {}
  ~FederalShowTest() override { std::filesystem::remove_all(folder_); }
  void write(const std::string& name, const std::string& bytes) {
    std::ofstream(folder_ / name, std::ios::binary) << bytes;
  }
  std::filesystem::path folder_;
};

// A Form 1040 with a field priming does not read, and a form it reads nothing of.
std::string smallReturn() {
  // Field 3 is put after field 16 on purpose or not, the output has to follow the order of the
  // file and not the field numbers. Its text ends in a zero byte, which must not be shown.
  FederalFileBuilder file;
  file.header("SMITH 1989", "04/10/90", "09:15")
      .carry()
      .form(federal::f1040::FORM)
      .text(federal::f1040::first_name, "JOHN", 15)
      .character(federal::f1040::filing_status, '1')
      .value(3, std::string("ENGINEER") + '\0', 'A')
      .amount(federal::f1040::wages, 3000050)
      .amount(federal::f1040::business_income, -12345)
      .form(3)
      .shortValue(7, -2);
  return file.bytes();
}

TEST_F(FederalShowTest, PrintsEachCopyWithItsFormAndEachFieldWithItsNameValueAndCaption) {
  write("SMITH.R89", smallReturn());
  const RunResult run = runProgram(folder_, {"federal", "show", "SMITH.R89"});
  ASSERT_EQ(run.status, 0) << run.err;
  // Columns are as wide as their longest entry in the copy, so the two tables differ in width.
  // Cents get a decimal point: 3000050 becomes 30000.50 and -12345 becomes -123.45. The first name
  // loses its padding here, but the description between quotes keeps it.
  EXPECT_EQ(run.out,
            "Federal return SMITH  \"SMITH 1989               \"  saved 04/10/90 09:15\n"
            "\n"
            "Copy 1  Form 1040  f1040\n"
            "  Field  Name             Value     Caption\n"
            "      0  first_name       JOHN      Your first name and initial\n"
            "     16  filing_status    1         Lines 1 to 5: filing status (1 single, 2 married "
            "filing joint, 3 married filing separately, 4 head of household, 5 qualifying "
            "widow(er))\n"
            "      3                   ENGINEER  (priming does not read it)\n"
            "     74  wages            30000.50  Line 7: wages, salaries, tips, etc.\n"
            "     80  business_income  -123.45   Line 12: business income or (loss) (Schedule C)\n"
            "\n"
            "Copy 2  federal form 3  (priming does not read it)\n"
            "  Field  Name  Value  Caption\n"
            "      7        -2     (priming does not read it)\n");
  EXPECT_EQ(run.err, "");
}

TEST_F(FederalShowTest, PrintsTheDocumentFederalImportTakes) {
  write("SMITH.R89", smallReturn());
  const RunResult run = runProgram(folder_, {"federal", "show", "--json", "SMITH.R89"});
  ASSERT_EQ(run.status, 0) << run.err;
  const Json shown = Json::parse(run.out);
  EXPECT_EQ(shown["name"], "SMITH");
  EXPECT_EQ(shown["description"], "SMITH 1989               ");
  EXPECT_EQ(shown["saved"], Json({{"date", "04/10/90"}, {"time", "09:15"}}));
  ASSERT_EQ(shown["copies"].size(), 2u);
  const Json& f1040 = shown["copies"][0];
  EXPECT_EQ(f1040["copy"], 1);
  EXPECT_EQ(f1040["formType"], 1);
  EXPECT_EQ(f1040["form"], "f1040");
  EXPECT_EQ(f1040["title"], "Form 1040");
  // An ordered_json object compares its keys in order, so this fixes their order as well as their
  // values. Unlike the table, JSON keeps the padding of the text, which lets import write the same
  // bytes again.
  EXPECT_EQ(f1040["fields"][0], Json({{"field", 0},
                                      {"name", "first_name"},
                                      {"caption", "Your first name and initial"},
                                      {"kind", "A"},
                                      {"value", "JOHN           "}}));
  // A field outside the table keeps the `name` and `caption` keys, set to null. Its kind is given,
  // since import cannot look it up.
  EXPECT_EQ(f1040["fields"][2], Json({{"field", 3},
                                      {"name", nullptr},
                                      {"caption", nullptr},
                                      {"kind", "A"},
                                      {"value", "ENGINEER"}}));
  // Still in cents, as import takes it, where the table shows -123.45.
  EXPECT_EQ(f1040["fields"][4]["value"], -12345);
  const Json& other = shown["copies"][1];
  EXPECT_EQ(other["form"], nullptr);
  EXPECT_EQ(other["fields"][0]["kind"], "I");
  EXPECT_EQ(other["fields"][0]["value"], -2);
}

// Files are shown one after the other; one that cannot be read is reported and the
// others go on, and the exit status is the worst of them.
TEST_F(FederalShowTest, ReportsAFileThatCannotBeReadAndShowsTheOthers) {
  write("SMITH.R89", smallReturn());
  const std::string whole = smallReturn();
  // One byte short is enough for the file to be refused as a whole.
  write("CUT.R89", whole.substr(0, whole.size() - 1));
  // Good bytes under a wrong ending, so only the name can be at fault.
  write("SMITH.NY9", smallReturn());
  const RunResult run = runProgram(
      folder_, {"federal", "show", "--json", "CUT.R89", "SMITH.R89", "NONE.R89", "SMITH.NY9"});
  EXPECT_EQ(run.status, 2);
  // Messages come in the order of the arguments. SMITH.R89 stands between two bad files and must
  // still be shown.
  EXPECT_EQ(run.err,
            "nytax89: CUT.R89: Error loading tax return\n"
            "nytax89: NONE.R89: Disk drive error (No such file or directory)\n"
            "nytax89: SMITH.NY9: the federal return must be a file NAME.R89\n");
  // One document a line for several files.
  ASSERT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 1) << run.out;
  // With a single line on standard output, parsing all of it shows that the refused files left
  // nothing there.
  EXPECT_EQ(Json::parse(run.out)["name"], "SMITH");
}

}  // namespace
}  // namespace nytax::testing
