/*
 * Checks parseScreenFile, which turns the records of a screen file into the texts, fields, page
 * ranges and labels of one form type. Records are texts, fields and page markers, and a marker
 * sets the page for what follows it. A usable file replaces the tables, and a form's fields are
 * pointed at its data. A file beyond the capacities, or cut off inside a record, must leave the
 * tables as they were. Line labels share one pool, where a form keeps the place it got at its
 * first reading.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "forms/screen_definition.h"
#include "support/form_store_fixture.h"
#include "support/screen_file_builder.h"
#include "support/test_program.h"

namespace nytax {
namespace {

using testing::FieldRecord;
using testing::ScreenFileBuilder;

constexpr int PAYMENTS = 8;  // 7 rows of 4 bytes at offsets 0, 4, ... 24
constexpr int CREDITS = 2;   // 22 rows of 4 bytes

class ScreenFileTest : public ::testing::Test {
 protected:
  // Only names the types: these tests call parseScreenFile directly and so do without the cache
  // and its memory plan.
  ScreenFileTest() {
    testing::nameFormType(program(), PAYMENTS, "EST", "Estimated payments", 1);
    testing::nameFormType(program(), CREDITS, "ATT", "Credits", 1);
  }
  Program& program() { return test_.program(); }
  std::string row24() const { return test_.screenRow(24); }
  // Looks for the text anywhere in row 24, the message row, so its position does not matter.
  bool showsRow24(const std::string& text) const { return row24().find(text) != std::string::npos; }

  testing::TestProgram test_;
};

TEST_F(ScreenFileTest, ReadsPagesTextsAndFieldsIntoTheFormTables) {
  ScreenFileBuilder file;
  file.text(1, 30, 1, "ESTIMATED")
      .field({.row = 3, .column = 10, .kind = '$', .width = 10, .calculated = true})
      .page(1)
      .text(2, 5, 0, "Page two")
      .field({.row = 4,
              .column = 12,
              .kind = 'N',
              .width = 8,
              .skip = true,
              .supportType = 0,
              .label = "7a"})
      .field({.row = 5, .column = 12, .kind = 'Z', .width = 6, .supportType = 3})
      .page(2)
      .text(3, 1, 2, "Last")
      .field({.row = 6, .column = 1, .kind = 'q', .width = 3});
  test_.writeFile("EST.S89", file.bytes());

  ASSERT_TRUE(parseScreenFile(program(), PAYMENTS, "EST.S89"));

  // Page ranges are inclusive indexes into one field list and one text list: field 0 is on page 0,
  // fields 1 and 2 on page 1, field 3 on page 2.
  const FormType& type = program().formTypes[PAYMENTS];
  EXPECT_EQ(type.lastPage, 2);
  EXPECT_EQ(type.lastField, 3);
  EXPECT_EQ(type.lastText, 2);
  EXPECT_EQ(type.pageLastField[0], 0);
  EXPECT_EQ(type.pageFirstField[1], 1);
  EXPECT_EQ(type.pageLastField[1], 2);
  EXPECT_EQ(type.pageFirstField[2], 3);
  EXPECT_EQ(type.pageLastField[2], 3);
  EXPECT_EQ(type.pageFirstText[1], 1);
  EXPECT_EQ(type.pageLastText[1], 1);
  EXPECT_EQ(type.pageFirstText[2], 2);

  const auto& fields = program().screens.formFields;
  EXPECT_EQ(fields[0].kind, KIND_MONEY | FIELD_CALCULATED);
  EXPECT_EQ(fields[0].row, 3);
  EXPECT_EQ(fields[0].column, 10);
  EXPECT_EQ(fields[0].width, 10);
  // Fields 0 and 1 both give support type 0, so only the label pointer tells the field with a line
  // label from the one without.
  EXPECT_EQ(fields[0].supportType, 0);
  EXPECT_EQ(fields[0].lineLabel, nullptr);
  EXPECT_EQ(fields[1].kind, KIND_NUMBER | FIELD_SKIP);
  EXPECT_EQ(fields[1].supportType, 0);
  ASSERT_NE(fields[1].lineLabel, nullptr);
  EXPECT_STREQ(fields[1].lineLabel, "7a");
  EXPECT_EQ(fields[2].kind, KIND_MONEY_ZERO);
  EXPECT_EQ(fields[2].supportType, 3);
  EXPECT_EQ(fields[2].lineLabel, nullptr);
  // Read as a text of width 3, it needs 4 bytes with its terminator, exactly the room of a layout
  // row.
  EXPECT_EQ(fields[3].kind, KIND_TEXT);  // a letter that names no kind

  uint8_t* paged = program().data.paged.data();
  // All 7 layout rows are bound, though the file has only 4 fields.
  for (int row = 0; row < 7; ++row) EXPECT_EQ(fields[row].storage, paged + 4 * row) << row;

  const auto& texts = program().screens.formTexts;
  EXPECT_STREQ(texts[0].text, "ESTIMATED");
  EXPECT_EQ(texts[0].style, 1);
  EXPECT_STREQ(texts[1].text, "Page two");
  EXPECT_EQ(texts[2].row, 3);
  EXPECT_STREQ(texts[2].text, "Last");
  EXPECT_TRUE(showsRow24("Working.  Please wait..."));
}

TEST_F(ScreenFileTest, AFileWithoutPageMarkersIsAllPageZero) {
  ScreenFileBuilder file;
  // Texts and fields are numbered apart, so "B" is text 1 although three fields stand before it.
  file.text(1, 1, 0, "A").fields(3).text(2, 1, 0, "B");
  test_.writeFile("EST.S89", file.bytes());
  ASSERT_TRUE(parseScreenFile(program(), PAYMENTS, "EST.S89"));
  const FormType& type = program().formTypes[PAYMENTS];
  EXPECT_EQ(type.lastPage, 0);
  EXPECT_EQ(type.pageFirstField[0], 0);
  EXPECT_EQ(type.pageLastField[0], 2);
  EXPECT_EQ(type.pageLastText[0], 1);
}

TEST_F(ScreenFileTest, AMissingFileChangesNothingAndShowsNothing) {
  const std::string before = testing::screenStateOf(program(), PAYMENTS);
  EXPECT_FALSE(parseScreenFile(program(), PAYMENTS, "EST.S89"));
  EXPECT_EQ(testing::screenStateOf(program(), PAYMENTS), before);
  // A missing file fails before the wait message appears, unlike a file that can be opened.
  EXPECT_FALSE(program().ui.messagePending);
}

struct SizeCase {
  const char* name;
  int formType;
  std::string bytes;
  bool accepted;
};

std::string longText(size_t length) { return std::string(length, 'x'); }

// Most limits have one file at the limit and one just past it. The rest of each file stays within
// bounds, so that a single rule decides the result.
std::vector<SizeCase> sizeCases() {
  // The builder passed in already holds the one field a file must have; count is then the exact
  // number of texts.
  auto withTexts = [](int count, ScreenFileBuilder file) {
    for (int i = 0; i < count; ++i) file.text(1, 1, 0, "t");
    return file.bytes();
  };
  ScreenFileBuilder labels;
  labels.text(1, 1, 0, "t");
  // A label takes its length plus a terminator: 7 * 321 = 2247 bytes are refused, while 7 * 314 =
  // 2198 bytes fit. The long labels are needed because the layout allows no more than 7 fields.
  for (int i = 0; i < 7; ++i) labels.field({.supportType = 0, .label = longText(320)});
  ScreenFileBuilder labelsFit;
  labelsFit.text(1, 1, 0, "t");
  for (int i = 0; i < 7; ++i) labelsFit.field({.supportType = 0, .label = longText(313)});
  // Two texts of 2999 characters take 2 * 3000 = 6000 bytes with their terminators, and two of
  // 3000 take 6002. A text field of width 3 fills a 4-byte row, while width 4 needs 5 bytes. The
  // main screen has no layout, so its 255 fields are not held to a number of rows.
  return {
      {"200 texts fit", PAYMENTS, withTexts(200, ScreenFileBuilder().fields(1)), true},
      {"201 texts", PAYMENTS, withTexts(201, ScreenFileBuilder().fields(1)), false},
      {"255 main-screen fields", FORM_MAIN_SCREEN,
       ScreenFileBuilder().text(1, 1, 0, "t").fields(255).bytes(), true},
      {"256 main-screen fields", FORM_MAIN_SCREEN,
       ScreenFileBuilder().text(1, 1, 0, "t").fields(256).bytes(), false},
      {"256 main-screen texts", FORM_MAIN_SCREEN, withTexts(256, ScreenFileBuilder().fields(1)),
       false},
      {"text pool of 6000 bytes", PAYMENTS,
       ScreenFileBuilder()
           .fields(1)
           .text(1, 1, 0, longText(2999))
           .text(1, 1, 0, longText(2999))
           .bytes(),
       true},
      {"text pool of 6002 bytes", PAYMENTS,
       ScreenFileBuilder()
           .fields(1)
           .text(1, 1, 0, longText(3000))
           .text(1, 1, 0, longText(3000))
           .bytes(),
       false},
      {"labels of 2198 bytes", PAYMENTS, labelsFit.bytes(), true},
      {"labels over the label pool", PAYMENTS, labels.bytes(), false},
      {"all layout rows", PAYMENTS, ScreenFileBuilder().text(1, 1, 0, "t").fields(7).bytes(), true},
      {"more fields than layout rows", PAYMENTS,
       ScreenFileBuilder().text(1, 1, 0, "t").fields(8).bytes(), false},
      {"a text of the room's size", PAYMENTS,
       ScreenFileBuilder().text(1, 1, 0, "t").fields(1, 'A', 3).bytes(), true},
      {"a text wider than its room", PAYMENTS,
       ScreenFileBuilder().text(1, 1, 0, "t").fields(1, 'A', 4).bytes(), false},
      {"page 24", PAYMENTS, ScreenFileBuilder().text(1, 1, 0, "t").fields(1).page(24).bytes(),
       true},
      {"page 25", PAYMENTS, ScreenFileBuilder().text(1, 1, 0, "t").fields(1).page(25).bytes(),
       false},
      {"no field", PAYMENTS, ScreenFileBuilder().text(1, 1, 0, "t").bytes(), false},
      {"no text", PAYMENTS, ScreenFileBuilder().fields(2).bytes(), false},
      {"an empty file", FORM_MAIN_SCREEN, "", false},
  };
}

TEST_F(ScreenFileTest, AFileBeyondTheCapacitiesIsRejectedAndTheTablesStayAsTheyWere) {
  for (const SizeCase& c : sizeCases()) {
    SCOPED_TRACE(c.name);
    // A fresh program for each case keeps the tables and labels of an accepted file from affecting
    // the next case.
    testing::TestProgram fresh;
    Program& p = fresh.program();
    testing::nameFormType(p, PAYMENTS, "EST", "Estimated payments", 1);
    testing::nameFormType(p, CREDITS, "ATT", "Credits", 1);
    fresh.writeFile("ATT.S89", ScreenFileBuilder().text(1, 1, 0, "credits").fields(5).bytes());
    // A usable form is read first, so that the comparison has filled tables to protect instead of
    // empty ones.
    ASSERT_TRUE(parseScreenFile(p, CREDITS, "ATT.S89"));
    fresh.writeFile("FILE.S89", c.bytes);
    const std::string before = testing::screenStateOf(p, c.formType);
    const int bells = fresh.console().bells;

    const int result = parseScreenFile(p, c.formType, "FILE.S89");

    EXPECT_EQ(result, c.accepted ? 1 : 0);
    // An accepted file does change the state, so the checks below apply to refused files only.
    if (c.accepted) continue;
    EXPECT_EQ(testing::screenStateOf(p, c.formType), before);
    EXPECT_EQ(fresh.console().bells, bells + 1);
    // The main screen has its own wording, and it appears even when the file exists but cannot be
    // used.
    const std::string message = c.formType == FORM_MAIN_SCREEN
                                    ? "SCREEN.S89 file not found"
                                    : "Screen file for this form not available.";
    EXPECT_NE(fresh.screenRow(24).find(message), std::string::npos) << fresh.screenRow(24);
  }
}

TEST_F(ScreenFileTest, AFileEndingInsideARecordIsRejectedAtEveryCut) {
  ScreenFileBuilder file;
  file.text(1, 30, 1, "TITLE")
      .field({.supportType = -1})
      .page(1)
      .field({.supportType = 0, .label = "12"})
      .field({.supportType = 4})
      .text(2, 2, 0, "end");
  const std::string& bytes = file.bytes();
  const auto& starts = file.recordStarts();
  test_.writeFile("ATT.S89", ScreenFileBuilder().text(1, 1, 0, "credits").fields(5).bytes());
  ASSERT_TRUE(parseScreenFile(program(), CREDITS, "ATT.S89"));
  const std::string before = testing::screenStateOf(program(), PAYMENTS);

  // Each cut lies past the first two records, a text and a field, so a refusal comes from the torn
  // record and not from a missing text or field. Cuts at the start of a record are skipped, since
  // such a file ends with a whole record.
  for (size_t length = starts[2] + 1; length < bytes.size(); ++length) {
    if (std::find(starts.begin(), starts.end(), length) != starts.end()) continue;
    SCOPED_TRACE(length);
    test_.writeFile("EST.S89", bytes.substr(0, length));
    EXPECT_FALSE(parseScreenFile(program(), PAYMENTS, "EST.S89"));
    EXPECT_EQ(testing::screenStateOf(program(), PAYMENTS), before);
  }
  // The uncut file loads, which shows that the cuts alone caused the refusals.
  test_.writeFile("EST.S89", bytes);
  EXPECT_TRUE(parseScreenFile(program(), PAYMENTS, "EST.S89"));
}

TEST_F(ScreenFileTest, ReadingAFileAgainWritesItsLabelsAtTheSamePlace) {
  ScreenFileBuilder file;
  file.text(1, 1, 0, "t")
      .field({.supportType = 0, .label = "1"})
      .field({.supportType = 0, .label = "2b"});
  test_.writeFile("EST.S89", file.bytes());
  test_.writeFile(
      "ATT.S89",
      ScreenFileBuilder().text(1, 1, 0, "t").field({.supportType = 0, .label = "x"}).bytes());

  ASSERT_TRUE(parseScreenFile(program(), PAYMENTS, "EST.S89"));
  const char* start = program().formTypes[PAYMENTS].labelPoolStart;
  EXPECT_EQ(start, program().screens.labelPool.data());
  EXPECT_EQ(program().screens.labelPoolFree, 5);  // "1", "2b" and their terminators
  ASSERT_TRUE(parseScreenFile(program(), CREDITS, "ATT.S89"));
  EXPECT_EQ(program().formTypes[CREDITS].labelPoolStart, start + 5);
  EXPECT_EQ(program().screens.labelPoolFree, 7);

  ASSERT_TRUE(parseScreenFile(program(), PAYMENTS, "EST.S89"));
  EXPECT_EQ(program().formTypes[PAYMENTS].labelPoolStart, start);
  // The second reading puts "1" back at offset 0 and "2b" at offset 2 and takes no new bytes, so
  // the end stays at 7 and the "x" at offset 5 survives.
  EXPECT_EQ(program().screens.labelPoolFree, 7);
  EXPECT_EQ(program().screens.formFields[1].lineLabel, start + 2);
  EXPECT_STREQ(program().formTypes[CREDITS].labelPoolStart, "x");
}

TEST_F(ScreenFileTest, LabelsReadAgainMayNotGrowIntoTheNextForms) {
  test_.writeFile(
      "EST.S89",
      ScreenFileBuilder().text(1, 1, 0, "t").field({.supportType = 0, .label = "1"}).bytes());
  test_.writeFile(
      "ATT.S89",
      ScreenFileBuilder().text(1, 1, 0, "t").field({.supportType = 0, .label = "x"}).bytes());
  ASSERT_TRUE(parseScreenFile(program(), PAYMENTS, "EST.S89"));
  ASSERT_TRUE(parseScreenFile(program(), CREDITS, "ATT.S89"));
  test_.writeFile(
      "EST.S89",
      ScreenFileBuilder().text(1, 1, 0, "t").field({.supportType = 0, .label = "123"}).bytes());
  // "1" took 2 bytes and the credits label follows directly. "123" needs 4 bytes and would run
  // over it, so the file is refused.
  EXPECT_FALSE(parseScreenFile(program(), PAYMENTS, "EST.S89"));
  EXPECT_STREQ(program().formTypes[CREDITS].labelPoolStart, "x");
}

TEST_F(ScreenFileTest, MainScreenFieldsKeepTheStorageTheirDialogsGaveThem) {
  uint8_t value = ' ';
  // Set before the screen is read. Parsing must leave this pointer alone, since the main screen
  // has no layout from which to bind it again.
  program().screens.menuFields[0].storage = &value;
  test_.writeFile("NYSCREEN.S89",
                  ScreenFileBuilder().text(1, 1, 0, "MAIN MENU").fields(2, 'B', 1).bytes());
  ASSERT_TRUE(parseScreenFile(program(), FORM_MAIN_SCREEN, "NYSCREEN.S89"));
  EXPECT_EQ(program().screens.menuFields[0].storage, &value);
  // Nothing gave field 1 a variable, so it stays null after the load.
  EXPECT_EQ(program().screens.menuFields[1].storage, nullptr);
  EXPECT_STREQ(program().screens.menuTexts[0].text, "MAIN MENU");
  EXPECT_EQ(program().formTypes[FORM_MAIN_SCREEN].lastField, 1);
  // The menu has tables of its own, so reading it leaves the form tables untouched.
  EXPECT_EQ(program().screens.formTexts[0].text, nullptr);
}

}  // namespace
}  // namespace nytax
