/*
 * Checks the function key bar by drawing it on a test program's screen and reading rows and
 * attributes back. The fixture fills rows 1 to 25 with '#', so a row that drawKeyBar leaves alone
 * differs from one it clears. In the fixture's tests useKeySet comes first, because the set in
 * force decides the labels and whether the work area is cleared. The last two tests draw nothing
 * and look at what the key set keeps from one change to the next.
 */
#include "ui/key_bar.h"

#include <gtest/gtest.h>

#include <string>

#include "support/test_program.h"
#include "ui/function_key_sets.h"
#include "ui/screen.h"

namespace nytax {
namespace {

class KeyBarTest : public ::testing::Test {
 protected:
  KeyBarTest() {
    program().screen.attributes[ATTR_KEY_BAR] = 0x13;
    program().screen.attributes[ATTR_STATUS] = 0x02;
    // Something on every row, to see what the bar clears.
    program().screen.currentAttribute = 0x07;
    for (int row = 1; row <= 25; ++row) putText(program(), row, 1, std::string(80, '#').c_str());
  }
  Program& program() { return test.program(); }

  testing::TestProgram test;
};

TEST_F(KeyBarTest, ShowsEveryKeyWithItsLabel) {
  useKeySet(program(), FORM_ENTRY_KEYS);
  drawKeyBar(program());
  // Ten cells of eight columns fill the row: two for the key's name, with F10 written as F0, and
  // six for its label. F3 therefore starts at column 17, and a full label such as Recalc runs
  // straight into F5.
  EXPECT_EQ(test.screenRow(25),
            "F1 Help F2 Save F3Prime F4RecalcF5  +/- F6 Supp F7Print F8StatusF9OvrideF0Return");
  EXPECT_EQ(test.attributeAt(25, 1), 0x13);
  EXPECT_EQ(test.attributeAt(25, 2), 0x13);
  // Column 3 begins the first label, whose attribute is the bar's 0x13 with foreground and
  // background swapped.
  EXPECT_EQ(test.attributeAt(25, 3), 0x31);
  EXPECT_EQ(test.attributeAt(25, 80), 0x31);
}

TEST_F(KeyBarTest, UnassignedKeysShowBlankLabels) {
  useKeySet(program(), MAIN_MENU_KEYS);
  drawKeyBar(program());
  EXPECT_EQ(test.screenRow(25),
            "F1 Help F2      F3      F4      F5      F6      F7      F8      F9      F0Return");
  EXPECT_EQ(test.attributeAt(25, 11), 0x31);
}

TEST_F(KeyBarTest, ABarClearsTheWorkAreaAndTheStatusRow) {
  useKeySet(program(), SETUP_KEYS);
  drawKeyBar(program());
  EXPECT_EQ(test.screenRow(2), std::string(80, '#'));
  for (int row = 3; row <= 22; ++row) EXPECT_EQ(test.screenRow(row), std::string(80, ' '));
  // Row 23 lies between the two cleared areas, rows 3 to 22 and row 24, and must survive.
  EXPECT_EQ(test.screenRow(23), std::string(80, '#'));
  EXPECT_EQ(test.screenRow(24), std::string(80, ' '));
}

TEST_F(KeyBarTest, AQuestionsBarLeavesTheWorkAreaAsItWas) {
  useKeySet(program(), YES_NO_KEYS);
  drawKeyBar(program());
  for (int row = 3; row <= 22; ++row) EXPECT_EQ(test.screenRow(row), std::string(80, '#'));
  EXPECT_EQ(test.screenRow(24), std::string(80, ' '));
  EXPECT_EQ(test.screenRow(25),
            "F1      F2      F3      F4      F5      F6      F7      F8      F9  Yes F0  No  ");
}

TEST_F(KeyBarTest, TheLockIndicatorsAreRedrawnAfterTheStatusRowIsCleared) {
  test.platform().shiftState = platform::SHIFT_CAPS_LOCK | platform::SHIFT_NUM_LOCK;
  updateLockIndicators(program(), false);
  useKeySet(program(), SETUP_KEYS);
  drawKeyBar(program());
  // Offset 53 is column 54. Drawing the bar blanks row 24, so without a redraw this would read
  // eight blanks.
  EXPECT_EQ(test.screenRow(24).substr(53, 8), "NUM CAPS");
  EXPECT_EQ(test.attributeAt(24, 54), 0x02 | BRIGHT);
}

TEST(KeySetTest, ClearingKeepsThePageKeyModeAndTheWrapResult) {
  testing::TestProgram test;
  useKeySet(test.program(), SAVE_RETURN_KEYS);
  test.program().ui.keySet.pageKeysEndEdit = true;
  clearKeySet(test.program());
  const FunctionKeySet& set = test.program().ui.keySet;
  EXPECT_EQ(set.keyLabels, (std::array<uint8_t, 10>{}));
  EXPECT_EQ(set.endKeys, (std::array<int16_t, 10>{}));
  EXPECT_TRUE(set.pageKeysEndEdit);
  EXPECT_EQ(set.wrapResult, '+');
}

TEST(KeySetTest, ASetWithoutAWrapResultKeepsTheOneBefore) {
  testing::TestProgram test;
  useKeySet(test.program(), SAVE_RETURN_KEYS);
  useKeySet(test.program(), YES_NO_KEYS);
  // YES_NO_KEYS gives no wrap result of its own, so the '+' of SAVE_RETURN_KEYS stays;
  // MAIN_MENU_KEYS does give one, 0, which replaces it.
  EXPECT_EQ(test.program().ui.keySet.wrapResult, '+');
  EXPECT_FALSE(test.program().ui.keySet.pageKeysEndEdit);
  useKeySet(test.program(), MAIN_MENU_KEYS);
  EXPECT_EQ(test.program().ui.keySet.wrapResult, 0);
  // The forms list sets its own.
  useKeySet(test.program(), SAVE_RETURN_KEYS);
  useKeySet(test.program(), FORMS_LIST_KEYS);
  EXPECT_EQ(test.program().ui.keySet.wrapResult, 0);
}

}  // namespace
}  // namespace nytax
