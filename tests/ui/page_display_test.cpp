/*
 * Draws small form pages on the test program's screen and compares rows and single colour
 * attributes with what drawPage, drawPageTexts and drawFormHeader should leave there. The fixture
 * opens page 1 of form 0; a test adds the texts and fields it needs, fills their storage, draws,
 * and reads the screen back. Rows and columns count from 1, but substr on a row counts from 0, so
 * column 30 is substr(29).
 */
#include "ui/page_display.h"

#include <gtest/gtest.h>

#include <string>

#include "screen_fixture.h"
#include "support/case_name.h"
#include "support/test_program.h"
#include "ui/screen.h"

namespace nytax {
namespace {

using testing::kindOf;
using testing::screenRows;

class PageDisplayTest : public ::testing::Test {
 protected:
  PageDisplayTest() : screen(test.program()) {
    // Distinct colours per role, so each attribute tells which role drew it.
    program().screen.attributes = {0x01, 0x02, 0x03, 0x04, 0x05, 0x06};
    // Later texts and fields are filed under page 1 of form 0, the page that drawPage and
    // drawPageTexts are asked for below.
    screen.page(1);
  }
  Program& program() { return test.program(); }

  // Must stay declared before screen: members are built in declaration order, and screen's
  // constructor already writes into this program.
  testing::TestProgram test;
  testing::ScreenFixture screen;
};

TEST_F(PageDisplayTest, DrawsTextsAndValuesByKind) {
  // The byte after "<" is the run's length, so this gives 16 dashes; "^" comes out as "==>".
  screen.text(3, 2, "<\x10-").text(4, 2, "Total ^").text(15, 17, "C");
  screen.field(5, 20, kindOf('$'), 10);
  screen.field(6, 20, kindOf('Z'), 10);
  const int negative = screen.field(7, 20, kindOf('$'), 10);
  const int partText = screen.field(8, 20, kindOf('A'), 5);
  screen.field(9, 20, kindOf('A'), 5);
  const int overridden = screen.field(10, 20, kindOf('$') | FIELD_CALCULATED, 10);
  const int supported = screen.field(11, 20, kindOf('$'), 10);
  const int character = screen.field(12, 20, kindOf('B'), 1);
  const int shortValue = screen.field(13, 20, kindOf('I'), 4);
  const int number = screen.field(14, 20, kindOf('N'), 8);
  screen.field(15, 20, kindOf('$') | FIELD_CALCULATED, 6);
  screen.setLong(negative, -1234);
  screen.setText(partText, "AB   ");
  screen.setLong(overridden, 1250);
  // Status 130 must put an "O" three columns left of the field and brighten the value; status 2
  // below puts a "*" there and leaves the value's colour plain.
  screen.setStatus(overridden, 130);
  screen.setLong(supported, 5);
  screen.setStatus(supported, 2);
  screen.storage(character)[0] = 'X';
  // Stored low byte first, so the two bytes make 0xFFF4.
  screen.storage(shortValue)[0] = 0xF4;  // -12
  screen.storage(shortValue)[1] = 0xFF;
  screen.setLong(number, 1234);

  drawPage(program(), 0, 1, true);

  // Amounts end at the field's last column: 10 wide from column 20 ends at 29, so -1234 cents is
  // 23 blanks and "-12.34". A zero is blank for '$' but 0.00 for 'Z', and text is filled up with
  // underscores.
  EXPECT_EQ(screenRows(test, 3, 15),
            " ----------------\n"
            " Total ==>\n"
            "\n"
            "                         0.00\n"
            "                       -12.34\n"
            "                   AB___\n"
            "                   _____\n"
            "                O       12.50\n"
            "                *         .05\n"
            "                   X\n"
            "                    -12\n"
            "                       1234\n"
            "                C");
  EXPECT_EQ(test.attributeAt(3, 2), 0x05);
  // A zero amount is drawn as blanks of the field's width, not left out.
  EXPECT_EQ(test.attributeAt(5, 20), 0x06);
  EXPECT_EQ(test.attributeAt(5, 29), 0x06);
  EXPECT_EQ(test.attributeAt(10, 17), 0x05 | BRIGHT);
  EXPECT_EQ(test.attributeAt(11, 17), 0x05 | BRIGHT);
  EXPECT_EQ(test.attributeAt(11, 29), 0x06);
  EXPECT_EQ(test.attributeAt(10, 29), 0x06 | BRIGHT);
  EXPECT_TRUE(program().video().cursorVisible());
}

TEST_F(PageDisplayTest, WithoutTextsOnlyTheValuesAreDrawn) {
  screen.text(3, 2, "Line");
  screen.setLong(screen.field(5, 20, kindOf('Z'), 6), 700);
  drawPage(program(), 0, 1, false);
  // Row 3 stays empty although it has a text; 7.00 takes columns 22 to 25, the end of a field 6
  // wide from column 20.
  EXPECT_EQ(screenRows(test, 3, 5), "\n\n                     7.00");
}

struct TextStyleCase {
  const char* name;
  int row;
  int style;
  std::array<uint8_t, 6> attributes;
  uint8_t background;
  uint8_t expected;
};

class TextStyleTest : public PageDisplayTest,
                      public ::testing::WithParamInterface<TextStyleCase> {};

TEST_P(TextStyleTest, ChoosesTheAttributeByRowAndStyle) {
  const TextStyleCase& c = GetParam();
  // Replaces the colours set by the fixture's constructor, so it has to come before the drawing.
  program().screen.attributes = c.attributes;
  program().screen.backgroundNibble = c.background;
  screen.text(c.row, 30, "Text", c.style);
  drawPageTexts(program(), 0, 1);
  EXPECT_EQ(test.attributeAt(c.row, 30), c.expected);
  EXPECT_EQ(test.screenRow(c.row).substr(29, 4), "Text");
}

// Six different values show which role was used: row 1 expects the first, row 24 the fourth and
// row 12 the fifth.
constexpr std::array<uint8_t, 6> ROLES{0x01, 0x02, 0x03, 0x04, 0x05, 0x06};
// Emphasis turns the fourth value, 0x14, into 0x0C: colour 4 plus the bright bit 8, without the
// background.
constexpr std::array<uint8_t, 6> ON_BLUE{0x17, 0x17, 0x17, 0x14, 0x17, 0x17};
// Bright colour 0 on black would be 0x08; the case with these colours expects 0x18, a different
// background.
constexpr std::array<uint8_t, 6> BLACK{0, 0, 0, 0, 0, 0};

INSTANTIATE_TEST_SUITE_P(
    Cases, TextStyleTest,
    ::testing::Values(TextStyleCase{"TitleRow", 1, 0, ROLES, 0, 0x01},
                      TextStyleCase{"StatusRow", 24, 0, ROLES, 0, 0x04},
                      TextStyleCase{"Body", 12, 0, ROLES, 0, 0x05},
                      TextStyleCase{"BrightBody", 12, 1, ROLES, 0, 0x0D},
                      TextStyleCase{"BrightStatusRow", 24, 1, ROLES, 0, 0x0C},
                      TextStyleCase{"UnknownStyleIsPlain", 12, 7, ROLES, 0, 0x05},
                      // Emphasis: the message colour on black.
                      TextStyleCase{"EmphasisInTheBody", 12, 2, ON_BLUE, 0x10, 0x0C},
                      TextStyleCase{"EmphasisOnTheTitleRow", 1, 2, ON_BLUE, 0x10, 0x0C},
                      TextStyleCase{"EmphasisOnItsOwnBackground", 12, 2, BLACK, 0x00, 0x18}),
    testing::CaseName());

TEST_F(PageDisplayTest, ATopLineTextClearsTheTitleAreaFirst) {
  program().screen.currentAttribute = 0x07;
  putText(program(), 1, 1, std::string(80, 'x').c_str());
  screen.text(1, 30, "Title");
  drawPageTexts(program(), 0, 1);
  // 19 + 10 + 5 + 24 + 22 = 80: columns 20 to 58 are cleared around the title, and the x on both
  // sides stay.
  EXPECT_EQ(test.screenRow(1), std::string(19, 'x') + std::string(10, ' ') + "Title" +
                                   std::string(24, ' ') + std::string(22, 'x'));
  EXPECT_EQ(test.attributeAt(1, 20), 0x01);
  EXPECT_EQ(test.attributeAt(1, 58), 0x01);
}

TEST_F(PageDisplayTest, TheHeaderCentresTheTitleAndCountsThePages) {
  static const char title[] = "Resident Income Tax Return 89";  // 29 characters
  program().formTypes[0].title = title;
  program().formTypes[0].lastPage = 3;
  drawFormHeader(program(), 0, 2);
  // The title fills columns 25 to 53, which leaves five columns free on each side within the title
  // area, 20 to 58.
  EXPECT_EQ(test.screenRow(1).substr(24, 29), title);
  EXPECT_EQ(test.screenRow(24).substr(66), "PAGE  2 of  3 ");
  EXPECT_EQ(test.attributeAt(1, 25), 0x05 | BRIGHT);
  EXPECT_EQ(test.attributeAt(24, 67), 0x02 | BRIGHT);
}

}  // namespace
}  // namespace nytax
