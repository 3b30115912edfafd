/*
 * Runs the setup screen on a small screen file built here, alone and from the main menu, and
 * checks when its settings take effect. Typed values go into the program's options at once, but
 * colours and the work file path follow only when the screen is left. Several tests let the key
 * queue run dry on purpose: the exception stops the program with the screen still open, so its
 * state at that moment can be checked. A second temporary folder stands for drive D, to tell the
 * old work location from the new one.
 */
#include "dialogs/setup_screen.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "forms/main_screen_pages.h"
#include "menu/main_menu.h"
#include "session/work_file_check.h"
#include "startup/startup.h"
#include "startup/startup_fixture.h"
#include "support/test_program.h"
#include "ui/keyboard.h"

namespace nytax {
namespace {

using testing::FieldRecord;
using testing::makeTempFolder;
using testing::ScreenFileBuilder;
using testing::TEST_CATALOGUE;
using testing::TestProgram;

// Puts the field in column 40; only row, kind and width matter to these tests.
FieldRecord setupField(uint8_t row, char kind, uint8_t width) {
  FieldRecord f;
  f.row = row;
  f.column = 40;
  f.kind = kind;
  f.width = width;
  return f;
}

// The menu of the start-up fixture with the two setup pages: locations, rounding, the six
// colours and the background; the preparer's flag and texts.
std::string mainScreenWithSetup() {
  // The order in which fields are added is the order in which TAB visits them, and the key
  // sequences below count on it. On the first setup page, counting from 0, the returns location is
  // 0, the work location 1, rounding 3, the colours 4 to 9 and the background 10.
  FieldRecord choice = setupField(testing::MENU_CHOICE_ROW, 'B', 1);
  ScreenFileBuilder screen;
  screen.page(1).text(2, 1, 0, "FRAME").page(2).text(5, 10, 0, "MAIN MENU").field(choice);
  screen.page(SETUP_FIRST_PAGE)
      .text(1, 30, 0, "SETUP ONE")
      .field(setupField(3, 'A', 25))
      .field(setupField(4, 'A', 27))
      .field(setupField(5, 'A', 25))
      .field(setupField(7, 'Y', 1));
  for (uint8_t row = 12; row <= 18; ++row) screen.field(setupField(row, 'B', 1));
  screen.page(SETUP_SECOND_PAGE).text(1, 30, 0, "SETUP TWO").field(setupField(3, 'Y', 1));
  const uint8_t widths[] = {30, 11, 30, 30, 20, 3, 10, 11};
  uint8_t row = 5;
  // The eight texts take rows 5 to 12, one each.
  for (uint8_t width : widths) screen.field(setupField(row++, 'A', width));
  return screen.bytes();
}

class SetupScreen : public ::testing::Test {
 protected:
  SetupScreen()
      : driveD(makeTempFolder()),
        t({{"NYTAX89_DATA", "/nonexistent/nytax89-data"}, {"NYTAX89_DRIVE_D", driveD.string()}}) {
    t.writeFile("NYFORMS.S89", TEST_CATALOGUE);
    t.writeFile("NYSCREEN.S89", mainScreenWithSetup());
    startUp(p);
    // Cleared after start-up, so a test that finds it set knows the setup screen did it.
    p.returnListStale = false;
  }
  ~SetupScreen() override { std::filesystem::remove_all(driveD); }

  void press(std::initializer_list<int> codes) {
    for (int code : codes) t.console().pushKey(code);
  }
  void type(const std::string& text) { t.console().pushText(text); }
  std::string trimmed(const char* text) {
    std::string s(text);
    // For a text of blanks only, find_last_not_of gives npos; adding 1 wraps to 0 and the whole
    // string is erased.
    return s.erase(s.find_last_not_of(' ') + 1);
  }

  // The order of these members matters: the environment given to t is made from driveD, and p
  // refers into t.
  std::filesystem::path driveD;
  TestProgram t;
  Program& p = t.program();
};

TEST_F(SetupScreen, ColoursAndTheWorkPathChangeWhenTheScreenIsLeft) {
  const Options before = p.options;
  const std::string workFileBefore = p.workFilePath;
  // Work location D:, top-line colour 3, background 1.
  press({keys::TAB});
  type("D");
  // Three TABs go from the work location to the first colour. The '3' fills its one-character
  // field and moves on by itself, so five more TABs, not six, reach the background.
  press({keys::TAB, keys::TAB, keys::TAB, '3', keys::TAB, keys::TAB, keys::TAB, keys::TAB,
         keys::TAB, '1'});
  EXPECT_THROW(runSetupScreen(p), platform::KeyQueueExhausted);
  EXPECT_EQ(trimmed(p.options.workPath.data()), "D:") << "a location changes as it is typed";
  EXPECT_EQ(p.options.colours, before.colours);
  EXPECT_EQ(p.options.blankAttribute, before.blankAttribute);
  EXPECT_EQ(p.workFilePath, workFileBefore);

  press({keys::TAB});
  type("D");
  press({keys::TAB, keys::TAB, keys::TAB, '3', keys::TAB, keys::TAB, keys::TAB, keys::TAB,
         keys::TAB, '1', keys::ESC});
  // This time ESC ends the keys, so the call returns normally and the settings are applied.
  runSetupScreen(p);
  // The drive as the padded field holds it names the drive's root.
  EXPECT_EQ(p.workFilePath, "D:\\TEMP!.S89");
  EXPECT_EQ(p.options.workDrive, 'D');
  // The background digit is the high half of each attribute: background 1 with colour 3 gives
  // 0x13, and with the unchanged colour 7 gives 0x17. The blank attribute has 1 in both halves,
  // 0x11.
  const std::array<uint8_t, 6> colours{0x13, 0x17, 0x17, 0x17, 0x17, 0x17};
  EXPECT_EQ(p.options.colours, colours);
  EXPECT_EQ(p.options.backgroundAttribute, 0x10);
  EXPECT_EQ(p.options.blankAttribute, 0x11);
  EXPECT_EQ(p.screen.attributes, colours);
  EXPECT_EQ(p.screen.blankAttribute, 0x11);
  EXPECT_FALSE(p.returnListStale) << "the returns location did not change";
}

TEST_F(SetupScreen, ANewReturnsLocationMakesTheListStale) {
  // The cursor starts on the returns location, so no TAB is needed before typing.
  type("D");
  press({keys::TAB, keys::F10});
  runSetupScreen(p);
  EXPECT_EQ(trimmed(p.options.returnsPath.data()), "D:");
  EXPECT_TRUE(p.returnListStale);
}

TEST_F(SetupScreen, PageKeysSwitchBetweenTheTwoPages) {
  // The 'y' is stored as a capital and moves the cursor on, so the next text goes into the field
  // after the flag.
  press({keys::PGDN, 'y'});
  type("ACME TAX");
  press({keys::TAB});
  type("123456789");
  // PGDN on the second page leads back to the first, and PGUP on the first, further down, leads to
  // the second.
  press({keys::TAB, keys::PGDN});
  EXPECT_THROW(runSetupScreen(p), platform::KeyQueueExhausted);
  EXPECT_EQ(t.screenRow(1).substr(29, 9), "SETUP ONE");
  EXPECT_EQ(p.options.preparerFlag, 'Y');
  EXPECT_EQ(trimmed(p.options.preparerU.data()), "ACME TAX");
  EXPECT_EQ(trimmed(p.options.preparerP.data()), "123456789");

  press({keys::PGUP});
  EXPECT_THROW(runSetupScreen(p), platform::KeyQueueExhausted);
  EXPECT_EQ(t.screenRow(1).substr(29, 9), "SETUP TWO");
}

TEST_F(SetupScreen, ANewWorkLocationHoldsTheNextWorkFile) {
  t.console().pushKey('4');
  press({keys::ENTER, keys::TAB});
  type("D");
  press({keys::TAB, keys::ESC});
  // Back in the menu, choice 1 creates the work file, which must then be on drive D and not in the
  // program's folder.
  press({'1', keys::ENTER});
  EXPECT_THROW(runMainMenu(p), platform::KeyQueueExhausted);
  EXPECT_TRUE(std::filesystem::exists(driveD / "TEMP!.S89"));
  EXPECT_FALSE(std::filesystem::exists(t.folder() / "TEMP!.S89"));
}

TEST_F(SetupScreen, AWorkFileOpenWhileTheLocationMovesIsRemovedWhereItIs) {
  ASSERT_EQ(openWorkFile(p, 'N'), 1);
  ASSERT_TRUE(std::filesystem::exists(t.folder() / "TEMP!.S89"));
  press({keys::TAB});
  type("D");
  press({keys::TAB, keys::ESC});
  runSetupScreen(p);

  // The path in the program already names drive D, yet the open file still lies in the old folder.
  // The program has to remember where it created the file, or the old one would stay behind.
  ASSERT_EQ(openWorkFile(p, 'N'), 1);
  EXPECT_FALSE(std::filesystem::exists(t.folder() / "TEMP!.S89"));
  EXPECT_TRUE(std::filesystem::exists(driveD / "TEMP!.S89"));
  sayFarewell(p);
  EXPECT_FALSE(std::filesystem::exists(driveD / "TEMP!.S89"));
}

TEST_F(SetupScreen, TheMenuIsDrawnAgainInTheNewColours) {
  constexpr int BLANK_ROW = 12;
  constexpr int BLANK_COLUMN = 70;
  t.console().pushKey('4');
  press({keys::ENTER});
  // Ten TABs lead from field 0 to the background, field 10.
  for (int field = 0; field < 10; ++field) press({keys::TAB});
  press({'1', keys::ESC});
  EXPECT_THROW(runMainMenu(p), platform::KeyQueueExhausted);
  EXPECT_EQ(t.screenRow(5).substr(9, 9), "MAIN MENU");
  // No text or field of the test's menu covers this cell, so it shows the blank attribute.
  EXPECT_EQ(t.attributeAt(BLANK_ROW, BLANK_COLUMN), 0x11);
}

}  // namespace
}  // namespace nytax
