/*
 * Runs menu pages from queued keys and checks single fields against the rules of their page. The
 * first group builds a page with the screen fixture, puts a key set in force, queues keys, and
 * then looks at the key that ended the run and at what the fields hold. The second group calls
 * checkMenuField directly on pages 4, 10 and 12, where the field's place on the page selects the
 * rule, and compares the result, the stored text, the bell and the message on row 24.
 */
#include "ui/menu_page.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "screen_fixture.h"
#include "support/case_name.h"
#include "support/test_program.h"
#include "ui/function_key_sets.h"
#include "ui/page_display.h"

namespace nytax {
namespace {

using testing::kindOf;

class MenuPageTest : public ::testing::Test {
 protected:
  MenuPageTest() : screen(test.program()) {}

  Program& program() { return test.program(); }
  platform::HeadlessConsole& console() { return test.console(); }
  // Keys are queued before run(), which reads them until one ends the input, so a list should
  // finish with such a key.
  void type(std::initializer_list<int> codes) {
    for (int code : codes) console().pushKey(code);
  }
  // Draws the page as its screen would before running it.
  KeyCode run(int page) {
    drawPage(program(), 0, page, true);
    return runMenuPage(program(), 0, page);
  }

  // Declared before screen, which is built from this program; members are initialised in
  // declaration order.
  testing::TestProgram test;
  testing::ScreenFixture screen;
};

TEST_F(MenuPageTest, AListMarkIsStoredInUpperCaseAndAWrongOneKeepsTheCursorThere) {
  screen.page(12);
  const int first = screen.field(5, 10, kindOf('B'), 1);
  const int second = screen.field(6, 10, kindOf('B'), 1);
  program().ui.allowedMarks = "RrYyDd_ ";
  useKeySet(program(), FORMS_LIST_KEYS);
  // The x fills the one-column field and is refused, so the cursor stays and the r replaces it.
  // Had the cursor moved on, the r would have landed in the second field, which must still be
  // blank.
  type({'x', 'r', keys::ESC});
  EXPECT_EQ(run(12), keys::ESC);
  EXPECT_EQ(screen.storage(first)[0], 'R');
  EXPECT_EQ(screen.storage(second)[0], ' ');
  EXPECT_EQ(console().bells, 1);  // message 2 for the x
}

TEST_F(MenuPageTest, F1EndsTheInputWithoutCheckingTheField) {
  screen.page(13);
  const int field = screen.field(5, 10, kindOf('B'), 1);
  // Set directly, so that the field holds a mark outside the allowed ones before a key is read; a
  // check on leaving would ring the bell.
  screen.storage(field)[0] = 'x';
  program().ui.allowedMarks = "Yy_ ";
  useKeySet(program(), FORMS_LIST_KEYS);
  type({keys::F1});
  EXPECT_EQ(run(13), keys::F1);
  EXPECT_EQ(screen.storage(field)[0], 'x');
  EXPECT_EQ(console().bells, 0);
}

TEST_F(MenuPageTest, EnterOnTheLastFieldReturnsTheWrapResult) {
  screen.page(8);
  screen.field(5, 10, kindOf('A'), 4);
  const int last = screen.field(6, 10, kindOf('A'), 4);
  useKeySet(program(), SAVE_RETURN_KEYS);
  // The first Enter goes from the first field to the last; the second, on the last field, ends the
  // run with the '+' that SAVE_RETURN_KEYS supplies.
  type({keys::ENTER, 'a', 'b', keys::ENTER});
  EXPECT_EQ(run(8), '+');
  EXPECT_EQ(screen.textAt(last), "ab  ");
}

TEST_F(MenuPageTest, WithoutAWrapResultEnterCyclesWithinThePage) {
  screen.page(2);
  const int first = screen.field(5, 10, kindOf('A'), 4);
  screen.field(6, 10, kindOf('A'), 4);
  useKeySet(program(), SETUP_KEYS);
  // Two Tabs over two fields come back to the first, so the z lands there.
  type({keys::TAB, keys::TAB, 'z', keys::ESC});
  EXPECT_EQ(run(2), keys::ESC);
  EXPECT_EQ(screen.textAt(first), "z   ");
}

TEST_F(MenuPageTest, MoveKeysGoToTheirFieldsAndPageKeysDrawTheOtherPage) {
  screen.page(1).text(3, 1, "Page one");
  const int a = screen.field(5, 10, kindOf('A'), 2);
  const int b = screen.field(6, 10, kindOf('A'), 2);
  const int c = screen.field(7, 10, kindOf('A'), 2);
  screen.page(2).text(3, 1, "Page two");
  const int d = screen.field(5, 10, kindOf('A'), 2);
  useKeySet(program(), FORM_ENTRY_KEYS);  // PgUp and PgDn move
  // End goes to c, Up to b, Home to a, Down to b again, where the letter b replaces the 2, and
  // PgDn to the field of page two. One character does not fill a two-column field, so each move
  // comes from its key and not from a full field.
  type({keys::END, '3', keys::UP, '2', keys::HOME, '1', keys::DOWN, 'b', keys::PGDN, '4',
        keys::ESC});
  EXPECT_EQ(run(1), keys::ESC);
  EXPECT_EQ(screen.textAt(a), "1 ");
  EXPECT_EQ(screen.textAt(b), "b ");
  EXPECT_EQ(screen.textAt(c), "3 ");
  EXPECT_EQ(screen.textAt(d), "4 ");
  EXPECT_EQ(test.screenRow(3).substr(0, 8), "Page two");
  // Row 6 held field b on page one, and page two has no field there.
  EXPECT_EQ(test.screenRow(6).substr(9, 2), "  ");  // page one's fields are gone
}

struct CheckCase {
  const char* name;
  int page;
  int place;  // the field's place on its page
  const char* value;
  // Compared with the result of checkMenuField: 1 accepts, 0 refuses.
  int valid;
  // The text after the check, which may rewrite the field even when it refuses it.
  const char* stored;
};

class MenuFieldCheckTest : public MenuPageTest, public ::testing::WithParamInterface<CheckCase> {
 protected:
  MenuFieldCheckTest() {
    // The path C:\TAX in the setup cases leads to this folder; C:\NOPE is left uncreated.
    std::filesystem::create_directory(test.folder() / "TAX");
    program().ui.allowedMarks = "RrYyDd_ ";
    // Page 4 has fields up to place 13, the other pages a few; each field 8 wide.
    for (int page : {4, 10, 12}) {
      screen.page(page);
      // Fourteen consecutive fields on rows 5 to 18, so a field's index is the page's first field
      // plus its place, and its row is 5 plus that place.
      for (int q = 0; q < 14; ++q) screen.field(5 + q, 10, kindOf('A'), 8);
    }
  }
};

TEST_P(MenuFieldCheckTest, AcceptsOrRefusesWithItsMessage) {
  const CheckCase& c = GetParam();
  const int field = program().formTypes[0].pageFirstField[c.page] + c.place;
  screen.setText(field, c.value);
  EXPECT_EQ(checkMenuField(program(), field, c.page), c.valid);
  EXPECT_EQ(screen.textAt(field), c.stored);
  EXPECT_EQ(console().bells, c.valid ? 0 : 1);
}

// Limits are tried at their edges: place 0 takes 7 but not 8, place 1 takes 4 but not 5, and place
// 2 takes 3 but not 0. At place 13, port 1 passes and port 2 does not, because the test program
// has the one set up and not the other.
INSTANTIATE_TEST_SUITE_P(
    PrintMenu, MenuFieldCheckTest,
    ::testing::Values(CheckCase{"PrinterType7", 4, 0, "7       ", 1, "7       "},
                      CheckCase{"PrinterType8", 4, 0, "8       ", 0, "8       "},
                      CheckCase{"PrinterTypeBlank", 4, 0, "        ", 0, "        "},
                      CheckCase{"MainFormLayout4", 4, 1, "4       ", 1, "4       "},
                      CheckCase{"MainFormLayout5", 4, 1, "5       ", 0, "5       "},
                      CheckCase{"SupportingFormLayout0", 4, 2, "0       ", 0, "0       "},
                      CheckCase{"SupportingFormLayout3", 4, 2, "3       ", 1, "3       "},
                      CheckCase{"SetupCodes", 4, 3, "x       ", 1, "x       "},
                      CheckCase{"PortOfThePrinter", 4, 13, "1       ", 1, "1       "},
                      CheckCase{"PortNotSetUp", 4, 13, "2       ", 0, "2       "},
                      CheckCase{"Port0", 4, 13, "0       ", 0, "0       "}),
    testing::CaseName());

// Places 0 to 2 take a drive or a folder: a blank becomes C:, a letter gains its colon and keeps
// its case, and a backslash after a bare drive is dropped. Place 3 accepts an x, while the colours
// at places 4 and 10 end at 7.
INSTANTIATE_TEST_SUITE_P(
    Setup, MenuFieldCheckTest,
    ::testing::Values(CheckCase{"BlankIsTheCurrentDrive", 10, 0, "        ", 1, "C:      "},
                      CheckCase{"DriveLetter", 10, 1, "b       ", 1, "b:      "},
                      CheckCase{"DriveWithABackslash", 10, 2, "A:\\     ", 1, "A:      "},
                      CheckCase{"DigitIsNoDrive", 10, 0, "1       ", 0, "1       "},
                      CheckCase{"PathThatExists", 10, 1, "C:\\TAX  ", 1, "C:\\TAX  "},
                      CheckCase{"PathThatDoesNotExist", 10, 2, "C:\\NOPE ", 0, "C:\\NOPE "},
                      CheckCase{"FieldBeforeTheColours", 10, 3, "x       ", 1, "x       "},
                      CheckCase{"Colour7", 10, 4, "7       ", 1, "7       "},
                      CheckCase{"Colour8", 10, 10, "8       ", 0, "8       "}),
    testing::CaseName());

// The field is rewritten in upper case whether or not the mark is allowed: r becomes R and passes,
// x becomes X and is refused.
INSTANTIATE_TEST_SUITE_P(
    ListPage, MenuFieldCheckTest,
    ::testing::Values(CheckCase{"MarkInLowerCase", 12, 0, "r       ", 1, "R       "},
                      CheckCase{"Underscore", 12, 1, "_       ", 1, "_       "},
                      CheckCase{"Blank", 12, 2, "        ", 1, "        "},
                      CheckCase{"MarkTheListDoesNotAllow", 12, 3, "x       ", 0, "X       "}),
    testing::CaseName());

// A refusal says what the field takes.
TEST_F(MenuFieldCheckTest, ARefusalSaysWhatTheFieldAllows) {
  const struct {
    int page;
    int place;
    const char* value;
    const char* message;
  } cases[] = {
      {4, 0, "8       ", "Invalid value: 1 to 7"},
      {4, 1, "5       ", "Invalid value: 1 to 4"},
      {4, 2, "0       ", "Invalid value: 1 to 3"},
      {4, 6, "0       ", "Invalid value: 1 to 9"},
      {10, 0, "1       ", "Invalid value: a drive letter or a folder"},
      {10, 10, "8       ", "Invalid value: 0 to 7"},
      {12, 3, "x       ", "Invalid value: R, Y, D or blank"},
  };
  for (const auto& c : cases) {
    const int field = program().formTypes[0].pageFirstField[c.page] + c.place;
    screen.setText(field, c.value);
    EXPECT_EQ(checkMenuField(program(), field, c.page), 0) << c.message;
    // The message text has 51 columns from column 3; its padding is trimmed before the comparison.
    const std::string shown = test.screenRow(24).substr(2, 51);
    EXPECT_EQ(shown.substr(0, shown.find_last_not_of(' ') + 1), c.message);
  }
  // The wording follows allowedMarks. Both cases of a letter give one entry, and underscore and
  // blank together give "blank", so this list reads "Y or blank" where the one before read "R, Y,
  // D or blank".
  program().ui.allowedMarks = "Yy_ ";
  const int mark = program().formTypes[0].pageFirstField[12];
  screen.setText(mark, "n       ");
  EXPECT_EQ(checkMenuField(program(), mark, 12), 0);
  EXPECT_EQ(test.screenRow(24).substr(2, 26), "Invalid value: Y or blank ");
}

TEST_F(MenuFieldCheckTest, APathThatDoesNotExistShowsMessage24) {
  const int field = program().formTypes[0].pageFirstField[10];
  screen.setText(field, "C:\\NOPE ");
  EXPECT_EQ(checkMenuField(program(), field, 10), 0);
  EXPECT_EQ(test.screenRow(24).substr(2, 26), "Drive and/or path invalid.");
}

TEST_F(MenuFieldCheckTest, ADriveFieldShowsTheDriveAsStored) {
  const int field = program().formTypes[0].pageFirstField[10] + 1;
  screen.setText(field, "        ");
  EXPECT_EQ(checkMenuField(program(), field, 10), 1);
  // Place 1 is on row 6. The blanks after the stored C: appear as underscores on the screen.
  EXPECT_EQ(test.screenRow(6).substr(9, 8), "C:______");
}

// A port the machine could have is refused with the setting that gives it; a digit past
// the three ports is no port at all.
TEST_F(MenuFieldCheckTest, WithoutAPrinterPortEveryPortIsRefused) {
  // Default settings give the machine no printer port, so even port 1, accepted in the print menu
  // cases, is refused.
  test.platform().printerPorts.useSettings(platform::PortSettings{});
  const int field = program().formTypes[0].pageFirstField[4] + 13;
  const std::pair<const char*, const char*> cases[] = {
      {"1", "LPT1 is not set up: set NYTAX89_LPT1 "},
      {"3", "LPT3 is not set up: set NYTAX89_LPT3 "},
      {"4", "Invalid value                        "},
  };
  for (const auto& [typed, message] : cases) {
    screen.setText(field, typed);
    EXPECT_EQ(checkMenuField(program(), field, 4), 0) << typed;
    // The 37 columns include trailing blanks, so the short last message must also clear what the
    // LPT3 one left.
    EXPECT_EQ(test.screenRow(24).substr(2, 37), message) << typed;
  }
}

}  // namespace
}  // namespace nytax
