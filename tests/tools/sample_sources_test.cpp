// The sample writer: a described return comes out as the return file the program loads
// with every value and copy in place, and every fault of a description is reported at its
// line.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "forms/form_copies.h"
#include "forms/form_fields.h"
#include "forms/form_type.h"
#include "forms/screen_definition.h"
#include "returns/return_loader.h"
#include "samples/federal_source.h"
#include "samples/return_source.h"
#include "samples/sample_return_writer.h"
#include "session/work_file_check.h"
#include "startup/startup.h"
#include "support/test_program.h"
#include "ui/program.h"

namespace nytax::testing {
namespace {

using samples::SampleError;

// These must agree with the numbers in the sources below, where "supporting 8" opens a copy of
// form 8.
constexpr int CREDITS_FORM = 2;
constexpr int ESTIMATED_PAYMENTS_FORM = 8;
constexpr int OTHER_STATE_FORM = 9;

// The program started on the shipped forms, in whose folder the writer saves.
class SampleSourcesTest : public ::testing::Test {
 protected:
  SampleSourcesTest()
      : test_(std::map<std::string, std::string>{{"NYTAX89_DATA", NYTAX_BUILD_DATA_DIR}}) {
    // The program member is built before this body runs, so the data folder is already set when
    // the start-up needs it.
    startUp(program());
  }

  Program& program() { return test_.program(); }

  void write(const std::string& text) {
    // The text is split and parsed before the writer is called, so a fault found there leaves no
    // file behind. The name given here opens each reported fault.
    samples::writeSampleReturn(
        samples::parseReturnSource(samples::splitSource("case.return", text)), NYTAX_BUILD_DATA_DIR,
        test_.folder() / "CASE.NY9");
  }

  // The message of the fault the description gives, empty when it gives none.
  std::string faultOf(const std::string& text) {
    try {
      write(text);
    } catch (const SampleError& error) {
      // Only the sample writer's own error is turned into text; another exception goes on and
      // fails the test.
      return error.what();
    }
    return "";
  }

  void load() {
    // The work file is opened and the return cleared before loading, and write must have run
    // first. A failed ASSERT leaves only this helper, not the test that called it.
    ASSERT_EQ(openWorkFile(program(), '2'), 1);
    clearReturn(program());
    ASSERT_TRUE(loadReturnFile(program(), "C:CASE.NY9"));
  }
  // Makes the copy resident with its form current.
  void use(int copy) {
    // The form type comes from the copy itself, and its screen definition is loaded before the
    // switch to the copy.
    const int formType = program().copies[copy].formType;
    ASSERT_TRUE(loadScreenDefinition(program(), formType));
    ASSERT_TRUE(switchResidentCopy(program(), formType, copy));
  }

  TestProgram test_;
};

TEST_F(SampleSourcesTest, WritesEveryKindOfValueAndTheCopiesOnTheirLines) {
  // Rows belong to the form or copy opened last, so "0 12.34" is row 0 of the form 8 copy. "on
  // 1:109" names the parent's form type and field row, and the two copies on 2:0 need the form 2
  // copy above them.
  write(R"(# a comment line
description "TEST RETURN"   # and a comment after words
saved 04/12/90 19:45
form 1
0 "JANE Q"
18 "3"
22 3
23 1000.50
92 "Y"
supporting 8 on 1:109
0 12.34
supporting 2 on 1:86
supporting 9 on 2:0
supporting 9 on 2:0
supporting 7 on 1:39
2 "OTHER INCOME"
3 "JURY DUTY"
4 120.00
)");
  const std::string file = test_.readFile("CASE.NY9");
  // The date and the time are stored side by side without the space of the source: 8 and 5
  // characters, 13 in all.
  EXPECT_EQ(file.substr(3, 13), "04/12/9019:45");
  load();
  // Texts come back padded with blanks to their full width, 25 for the description and 15 for row
  // 0.
  EXPECT_EQ(std::string(program().returnDescription.data()), "TEST RETURN              ");
  EXPECT_EQ(readText(program(), FORM_RESIDENT, 0), "JANE Q         ");
  EXPECT_EQ(readChar(program(), FORM_RESIDENT, 18), '3');
  EXPECT_EQ(readShort(program(), FORM_RESIDENT, 22), 3);
  // Amounts are held in cents, so 1000.50 reads as 100050.
  EXPECT_EQ(readMoney(program(), FORM_RESIDENT, 23), 100050);
  EXPECT_EQ(readChar(program(), FORM_RESIDENT, 92), 'Y');

  // The copies are numbered 1 to 5 in the order of the source. This is an ASSERT because the loop
  // below indexes them.
  ASSERT_EQ(program().copies.lastCopyIndex, 5);
  struct Attached {
    int copy, formType, parentType, parentField;
  };
  for (const Attached& a : {Attached{1, ESTIMATED_PAYMENTS_FORM, FORM_RESIDENT, 109},
                            Attached{2, CREDITS_FORM, FORM_RESIDENT, 86},
                            Attached{3, OTHER_STATE_FORM, CREDITS_FORM, 0},
                            Attached{4, OTHER_STATE_FORM, CREDITS_FORM, 0},
                            Attached{5, FORM_STATEMENT, FORM_RESIDENT, 39}}) {
    const FormCopy& copy = program().copies[a.copy];
    EXPECT_EQ(copy.formType, a.formType) << a.copy;
    EXPECT_EQ(copy.parentType, a.parentType) << a.copy;
    EXPECT_EQ(copy.parentField, a.parentField) << a.copy;
  }
  // Copies 3 and 4 are of the same form on the same line; the later one carries number 2.
  EXPECT_EQ(program().copies[4].copyNumber, 2);
  // Copy 1 has to be resident before its own fields are read. The main form's rows are still read
  // after this without switching back.
  use(1);
  EXPECT_EQ(readMoney(program(), ESTIMATED_PAYMENTS_FORM, 0), 1234);
  // The return was recalculated before it was saved: the payments and the statement reached
  // their lines, and the statement is named by its title.
  EXPECT_EQ(readMoney(program(), FORM_RESIDENT, 109), 1234);
  EXPECT_EQ(readMoney(program(), FORM_RESIDENT, 39), 12000);
  EXPECT_EQ(readText(program(), FORM_RESIDENT, 38), "See Statement       ");
  EXPECT_EQ(std::string(program().copies[5].copyName.data()), "OTHER INCOME        ");
}

TEST_F(SampleSourcesTest, ReportsAFaultyReturnAtItsLine) {
  const struct {
    const char* text;
    const char* fault;
  } cases[] = {
      {"23 1.00\n", "case.return:1: a field row before the main form"},
      {"form 2\n", "case.return:1: form needs the main form type, 1 or 11"},
      {"form 1\nform 1\n", "case.return:2: a return has one main form"},
      {"form 1\n\nbogus 1\n", "case.return:3: unknown directive 'bogus'"},
      {"form 1\n0 \"JANE\n", "case.return:2: a text in quotes is not closed"},
      {"form 1\n23 1.00 2.00\n", "case.return:2: a field row takes one value"},
      {"form 1\n0 JANE\n", "case.return:2: 1:0 is a text: write it in quotes"},
      {"form 1\n0 \"SIXTEEN LETTERS.\"\n", "case.return:2: 1:0 holds 15 characters"},
      {"form 1\n18 \"12\"\n", "case.return:2: 1:18 takes one character in quotes"},
      {"form 1\n92 \"X\"\n", "case.return:2: 1:92 takes \"Y\" or \"N\""},
      {"form 1\n22 \"3\"\n", "case.return:2: 1:22 takes a whole number from -32768 to 32767"},
      {"form 1\n22 40000\n", "case.return:2: 1:22 takes a whole number from -32768 to 32767"},
      {"form 1\n23 12.345\n", "case.return:2: 1:23 takes an amount with up to two decimals"},
      {"form 1\n23 \"12\"\n", "case.return:2: 1:23 takes an amount with up to two decimals"},
      {"form 1\n40 1.00\n", "case.return:2: 1:40 is computed"},
      {"form 1\n200 1.00\n", "case.return:2: form 1 has no field row 200"},
      {"form 1\nsupporting 8 on 1:250\n", "case.return:2: form 1 has no field row 250"},
      {"form 1\nsupporting 7 on 1:109\n", "case.return:2: line 1:109 takes no copy of form 7"},
      {"form 1\nsupporting 9 on 2:0\n", "case.return:2: no copy of form 2 comes before this line"},
      {"form 1\nsupporting 11 on 1:86\n", "case.return:2: supporting needs a supporting form type"},
      {"form 1\nsupporting 8 1:109\n", "case.return:2: supporting needs a supporting form type"},
      {"form 1\nsupporting 8 on 1:999\n", "case.return:2: supporting needs a supporting form type"},
      {"description \"TWENTY-SIX CHARACTERS LONG\"\nform 1\n",
       "case.return:1: a description holds at most 25 characters"},
      {"description TEST\nform 1\n", "case.return:1: description needs one text in quotes"},
      {"saved 13/12/90 19:45\nform 1\n", "case.return:1: saved needs a date mm/dd/yy"},
      {"saved 04/12/90 24:00\nform 1\n", "case.return:1: saved needs a date mm/dd/yy"},
      {"saved 04/12/90\nform 1\n", "case.return:1: saved needs a date mm/dd/yy"},
      {"# only a comment\n", "case.return: no main form"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(faultOf(c.text).rfind(c.fault, 0), 0u) << c.text << "\n" << faultOf(c.text);
  }
  // All the cases write to the same path, so one check at the end shows that none of them left a
  // file.
  EXPECT_FALSE(std::filesystem::exists(test_.folder() / "CASE.NY9"));
}

// The federal bytes are built in memory, so this test needs neither a started program nor a
// folder.
TEST(FederalSampleSource, ReportsAFaultyFederalReturnAtItsLine) {
  const struct {
    const char* text;
    const char* fault;
  } cases[] = {
      {"0 amount 1.00\n", "case.federal:1: a field before the first form"},
      {"form 300\n", "case.federal:1: form needs a federal form type, 0 to 255"},
      {"form 1\nwages 1.00\n", "case.federal:2: unknown directive 'wages'"},
      {"form 1\n0 text 2 \"ABC\"\n", "case.federal:2: the text is wider than its width"},
      {"form 1\n0 text 251 \"A\"\n", "case.federal:2: a text width is 1 to 250"},
      {"form 1\n0 text 5 ABC\n", "case.federal:2: a federal field is"},
      {"form 1\n16 char \"XY\"\n", "case.federal:2: char takes one character in quotes"},
      {"form 1\n60 short 1.5\n", "case.federal:2: short takes a whole number"},
      {"form 1\n74 amount 1,000\n",
       "case.federal:2: amount takes a number with up to two decimals"},
      {"form 1\n74 money 1.00\n", "case.federal:2: a federal field is"},
  };
  for (const auto& c : cases) {
    // Declared inside the loop so that an earlier message cannot pass for this case's. If nothing
    // is thrown it stays empty and the prefix test below fails.
    std::string fault;
    try {
      // The bytes are dropped, since only the error matters here.
      samples::federalFileBytes(samples::splitSource("case.federal", c.text));
    } catch (const SampleError& error) {
      fault = error.what();
    }
    EXPECT_EQ(fault.rfind(c.fault, 0), 0u) << c.text << "\n" << fault;
  }
}

}  // namespace
}  // namespace nytax::testing
