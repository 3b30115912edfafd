/*
 * Runs the show command on saved returns and checks its JSON and its text table against values
 * written out here and against the fields the program's own code holds in this process. Most tests
 * share a fixture that builds and saves the joint return before each test, with its totals not yet
 * computed, so a recalculated line can be told from a stored one. The shipped sample has its own
 * test, which copies the file into a test folder. Money is compared in hundredths in JSON and as
 * printed text in the table.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "calc/recalculation.h"
#include "cli/cli_fixture.h"
#include "forms/field_kinds.h"
#include "forms/field_value.h"

namespace nytax::testing {
namespace {

using Json = nlohmann::json;

// Looks a row up by its position and checks that the entry there carries the same row number. A
// missing row makes at() throw; a wrong number is recorded and the test goes on. The result refers
// into the copy passed in, so the parsed document must outlive it.
const Json& fieldOf(const Json& copy, int row) {
  const Json& field = copy.at("fields").at(row);
  EXPECT_EQ(field.at("row"), row);
  return field;
}

class ShowCommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fixture_.buildJointReturn();
    fixture_.save("JOINT.NY9");
  }
  // Runs show in the fixture's folder with the extra options after --json. A bad status or any
  // message is recorded without stopping, and output that is not JSON then makes the parse throw,
  // which also fails the test.
  Json showJson(std::vector<std::string> extra = {}) {
    std::vector<std::string> args{"show", "JOINT.NY9", "--json"};
    args.insert(args.end(), extra.begin(), extra.end());
    const RunResult run = runProgram(fixture_.folder(), args);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    return Json::parse(run.out);
  }
  CliReturnFixture fixture_;
};

// The worked joint return of the form computations, with its wages and interest itemised
// on statements: recalculated, every line the computation tests know comes out.
TEST_F(ShowCommandTest, JsonHoldsTheRecalculatedReturnWithEveryCopy) {
  const Json shown = showJson();

  EXPECT_EQ(shown.at("name"), "JOINT");
  // Stops the test if a copy is missing, because the [] lookups below do not check their index on
  // a const document.
  ASSERT_EQ(shown.at("copies").size(), 3u);
  const Json& main = shown["copies"][0];
  EXPECT_EQ(main.at("form"), "RES");
  EXPECT_EQ(main.at("title"), "RESIDENT RETURN");
  EXPECT_EQ(main.at("formType"), 1);
  // Values are in hundredths: 11125 on row 104 is the 111.25 of the table.
  const struct {
    int row;
    Money value;
  } known[] = {{40, 1550000}, {57, 1500000}, {74, 950000}, {80, 450000}, {81, 18100}, {85, 9000},
               {93, 10000},   {99, 1125},    {104, 11125}, {111, 8875},  {112, 7875}, {114, 0}};
  for (const auto& line : known) {
    EXPECT_EQ(fieldOf(main, line.row).at("value"), line.value) << "row " << line.row;
  }
  // A kind B line is one character and comes out as a string, while the count on row 22 comes out
  // as a number.
  EXPECT_EQ(fieldOf(main, 18).at("value"), "2");
  EXPECT_EQ(fieldOf(main, 18).at("kind"), "B");
  EXPECT_EQ(fieldOf(main, 22).at("value"), 3);
  EXPECT_EQ(fieldOf(main, 0).at("value"), "JOINT");

  const struct {
    int line;
    Money total;
  } statements[] = {{WAGES_ROW, 1500000}, {INTEREST_ROW, 50000}};
  // Copy 0 is the main return, so entry i belongs to copy i + 1: the wages statement is copy 1,
  // the interest statement copy 2.
  for (int i = 0; i < 2; ++i) {
    const Json& copy = shown["copies"][i + 1];
    EXPECT_EQ(copy.at("index"), i + 1);
    EXPECT_EQ(copy.at("form"), "STMT");
    // The copy number counts from 1 within one form, the index from 0 over the whole return. They
    // agree here only because a single main copy precedes the statements.
    EXPECT_EQ(copy.at("copyNumber"), i + 1);
    EXPECT_EQ(copy.at("parentType"), 1);
    EXPECT_EQ(copy.at("parentField"), statements[i].line);
    EXPECT_EQ(copy.at("lineLabel"), std::to_string(statements[i].line));
    EXPECT_EQ(copy.at("depth"), 1);
    EXPECT_EQ(fieldOf(copy, STATEMENT_TOTAL).at("value"), statements[i].total);
    // The link is checked from its other end too: the supported line carries the statement's total
    // and points back to its copy.
    const Json& line = fieldOf(main, statements[i].line);
    EXPECT_EQ(line.at("value"), statements[i].total);
    EXPECT_EQ(line.at("supportCopy"), i + 1);
    EXPECT_EQ(line.at("override"), false);
    // The fixture's screen shows no text, and so no label, on the rows of these lines.
    EXPECT_EQ(line.at("label"), nullptr);
  }
  // An unsupported line gives null rather than 0, since 0 is the index of a copy.
  EXPECT_EQ(fieldOf(main, 24).at("supportCopy"), nullptr);
  // Comparing the whole object also fails on an extra or missing member. With a refund of 8875 the
  // balance due is null, not 0.
  EXPECT_EQ(shown.at("result"), Json::parse(R"({"tax":11125,"refund":8875,"balanceDue":null})"));
}

// Every field row of every copy, as the program holds it after the same recalculation.
TEST_F(ShowCommandTest, JsonShowsEveryFieldAsTheProgramHoldsIt) {
  const Json shown = showJson();
  Program& program = fixture_.program();
  // The command worked from the saved file; this computes the same return in the test's own
  // process, to give the expected values.
  recalculateAll(program);

  for (int index = 0; index <= program.copies.lastCopyIndex; ++index) {
    const int type = program.copies[index].formType;
    // The current fields and their status serve one copy at a time, so the form's screen and then
    // the copy are brought in before any row is read. A failure stops the test, as the rows would
    // not be this copy's.
    ASSERT_EQ(loadScreenDefinition(program, type), 1);
    ASSERT_EQ(switchResidentCopy(program, type, index), 1);
    const Json& copy = shown.at("copies").at(index);
    ASSERT_EQ(copy.at("fields").size(), program.formTypes[type].lastField + 1u);
    for (int row = 0; row <= program.formTypes[type].lastField; ++row) {
      const FieldDescriptor& field = program.screens.currentFields[row];
      const Json& json = fieldOf(copy, row);
      const char kind = kindLetterOf(field.kind);
      // The kind decides below how the storage is read, so a mismatch ends the test before values
      // are compared.
      ASSERT_EQ(json.at("kind"), std::string(1, kind));
      if (kind == 'A') {
        char text[256];
        readFieldText(field, text);
        EXPECT_EQ(json.at("value"), text) << index << ":" << row;
      } else if (kind == 'B' || kind == 'Y') {
        EXPECT_EQ(json.at("value"), std::string(1, static_cast<char>(*field.storage)));
      } else if (kind == 'I') {
        EXPECT_EQ(json.at("value"), readFieldShort(field)) << index << ":" << row;
      } else {
        // The remaining kinds are read as long values, so an amount of 15000.00 is compared as
        // 1500000.
        EXPECT_EQ(json.at("value"), readFieldLong(field)) << index << ":" << row;
      }
      EXPECT_EQ(json.at("status"), program.screens.currentFieldStatus[row]);
    }
  }
  EXPECT_EQ(shown.at("carry").at("form2Line0"), program.carry.attachedOtherStateCredit());
  EXPECT_EQ(shown.at("carry").at("cityEarningsTax").size(), 3u);
  // The date depends on when the test runs, so only its length is checked.
  EXPECT_EQ(shown.at("saved").at("date").get<std::string>().size(), 8u);
}

TEST_F(ShowCommandTest, NoRecalcShowsTheStoredValues) {
  const Json shown = showJson({"--no-recalc"});
  const Json& main = shown.at("copies").at(0);
  // The tax and the statement's total are still 0 in the file, while the wages line already holds
  // its 1500000. With no tax computed, the result is a balance due of 0 and no refund.
  EXPECT_EQ(fieldOf(main, 104).at("value"), 0);
  EXPECT_EQ(fieldOf(main, WAGES_ROW).at("value"), 1500000);
  EXPECT_EQ(fieldOf(shown["copies"][1], STATEMENT_TOTAL).at("value"), 0);
  EXPECT_EQ(shown.at("result").at("refund"), nullptr);
  EXPECT_EQ(shown.at("result").at("balanceDue"), 0);
}

// Each line with the label its screen shows in front of it (or none), its caption in each
// shape the screens write it (after the label with leaders, before the "C" of an overridable
// line, none), its value and its marks.
TEST_F(ShowCommandTest, TableReadsLikeTheFormAndLeavesOutEmptyLines) {
  // Whether decimals are printed depends on the line: row 23 holds 1500000 and shows 15000.00, row
  // 26 holds 50000 and shows 50000.
  const RunResult run = runProgram(fixture_.folder(), {"show", "JOINT.NY9"});
  ASSERT_EQ(run.status, 0) << run.err;
  // NOLINTBEGIN(bugprone-suspicious-missing-comma): a text is a block of lines
  const std::string shown[] = {
      "Copy 0  RESIDENT RETURN  RES copy 1\n"
      "   Row  Line   Caption                                       Value\n"
      "     0  0      Line 0                                        JOINT\n"
      "    18  18     Line 18                                       2\n"
      "    22         Line 22                                       3\n"
      "    23                                                       15000.00  supported by copy "
      "1\n",
      "    26                                                       50000  supported by copy 2\n",
      "    58         Line 58                                       3000.00\n",
      "    92                                                       Y\n",
      "   104                                                       111.25\n",
      "Copy 2  STATEMENT  STMT copy 2  supports RES copy 1 line \"26\" (row 26)\n"
      "   Row  Line   Caption                                       Value\n"
      "     1         Line 1                                        50000\n"
      "     4         Line 4                                        300.00\n",
      "\nTAX = 111.25  REFUND = 88.75\n",
  };
  // NOLINTEND(bugprone-suspicious-missing-comma)
  for (const std::string& text : shown) EXPECT_NE(run.out.find(text), std::string::npos) << text;
  // Zero amounts, blank texts and unanswered yes/no lines.
  const std::string leftOut[] = {"\n     3  ", "\n    19  ", "\n   114  "};
  // The line break and padding in each text tie the number to the row column; a bare "3" would
  // also match row 23.
  for (const std::string& text : leftOut) EXPECT_EQ(run.out.find(text), std::string::npos) << text;
  EXPECT_TRUE(run.out.ends_with("\nTAX = 111.25  REFUND = 88.75\n")) << run.out;

  // With --all the same three rows appear: the blank text with no value, the unanswered yes/no as
  // "_" and the zero amount as 0.00.
  const RunResult all = runProgram(fixture_.folder(), {"show", "--all", "JOINT.NY9"});
  const std::string shownWithAll[] = {
      "\n     3  3      Line 3\n",
      "\n    19         Line 19                                       _\n",
      "\n   114  114    Line 114                                      0.00\n",
  };
  for (const std::string& text : shownWithAll) {
    EXPECT_NE(all.out.find(text), std::string::npos) << text << all.out;
  }
}

// The shipped sample: labels and captions as the shipped screens show them, the computed
// mark. A line the screen shows no label for has none, whatever its checks call it (P4, MDY,
// F1, X).
TEST(ShowSampleTest, LabelsAndCaptionsComeFromTheShippedScreens) {
  TestProgram test(std::map<std::string, std::string>{{"NYTAX89_DATA", NYTAX_BUILD_DATA_DIR}});
  test.writeFile("SAMPLE.NY9",
                 fileBytes(std::filesystem::path(NYTAX_BUILD_DATA_DIR) / "samples" / "SAMPLE.NY9"));
  // --all is needed because some expected lines are empty, such as rows 17 and 21 and the zero on
  // row 55.
  const RunResult run = runProgram(test.folder(), {"show", "--all", "SAMPLE.NY9"});
  ASSERT_EQ(run.status, 0) << run.err;
  const std::string shown[] = {
      "\n     2         Social security number                        123-45-6789\n",
      "\n    17         Date of death (MM-DD-YY)\n",
      "\n    18  A      Filing status (1 to 5)                        2\n",
      "\n    21  D      Decedent (X)\n",
      "\n    23  1      Wages, salaries, tips, etc.                   52340.00\n",
      "\n    40  17     Total income (add lines 1 through 16)         54270.60  computed\n",
      "\n    41  18     Federal adjustments, identify:                IRA DEDUCTION\n",
      "\n    42  18     Federal adjustments, identify:                2000.00\n",
      "\n    55  29     Other subtractions, identify:                 0.00\n",
      "\n    75         Deduction taken: standard (X)                 X  computed\n",
  };
  for (const std::string& text : shown) EXPECT_NE(run.out.find(text), std::string::npos) << text;
  const RunResult json = runProgram(test.folder(), {"show", "--json", "SAMPLE.NY9"});
  // Copied by value, since the parsed document is a temporary that ends with this statement.
  const Json fields = Json::parse(json.out)["copies"][0]["fields"];
  EXPECT_EQ(fields[23]["caption"], "Wages, salaries, tips, etc.");
  EXPECT_EQ(fields[23]["label"], "1");
  EXPECT_EQ(fields[23]["name"], "wages");
  EXPECT_EQ(fields[18]["label"], "A");
  EXPECT_EQ(fields[2]["label"], nullptr);
}

// The options of "RO89.OPT" apply as in the interactive program, and no command writes
// the file.
TEST_F(ShowCommandTest, RoundingOptionChangesTheComputationAndTheOptionsStayUnwritten) {
  // Taken before the options file exists, so this is the unrounded result to compare with.
  const Json exact = showJson();
  EXPECT_FALSE(std::filesystem::exists(fixture_.folder() / "RO89.OPT"));

  fixture_.test().writeFile("RO89.OPT", "FY\n");
  const Json rounded = showJson();
  EXPECT_EQ(fixture_.test().readFile("RO89.OPT"), "FY\n");

  // The exact tax of 11125 leaves 25 when divided by 100, so a tax in whole hundreds must differ
  // from it. The rounded amount itself is not fixed here.
  const Money tax = rounded.at("result").at("tax");
  EXPECT_NE(tax, exact.at("result").at("tax").get<Money>());
  EXPECT_EQ(tax % 100, 0);
}

}  // namespace
}  // namespace nytax::testing
