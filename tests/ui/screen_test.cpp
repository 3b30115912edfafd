/*
 * Checks the screen layer's colours, writing, clearing, clock, indicators and output on a test
 * program whose screen and console can be read back. Most colours come through the options file:
 * useColours writes it, loads it and applies it, and an attribute then has the background in its
 * high half and the role's colour in its low half. The screen functions count rows and columns
 * from 1, while the video cursor and substr count from 0. Where a redraw should be skipped, the
 * video's change count is compared before and after.
 */
#include "ui/screen.h"

#include <gtest/gtest.h>

#include <string>

#include "session/options_file.h"
#include "support/test_program.h"

namespace nytax {
namespace {

using testing::TestProgram;

// Colours from an options line "E" + six colour digits + the background digit.
void useColours(TestProgram& t, const std::string& digits) {
  t.writeFile("RO89.OPT", "E" + digits + "\n");
  loadOptions(t.program());
  applyColourSettings(t.program());
}

TEST(ScreenColours, DefaultRolesAreLightGreyOnBlack) {
  TestProgram t;
  setDefaultOptions(t.program());
  applyColourSettings(t.program());
  for (int role = ATTR_TOP_LINE; role <= ATTR_FIELD; ++role) {
    EXPECT_EQ(attribute(t.program(), role), 0x07) << "role " << role;
  }
  EXPECT_EQ(blankAttribute(t.program()), 0x00);
}

TEST(ScreenColours, BackgroundIsSharedByEveryRole) {
  TestProgram t;
  useColours(t, "0123451");
  Program& p = t.program();
  EXPECT_EQ(attribute(p, ATTR_TOP_LINE), 0x10);
  // The fourth digit, 3, on background 1 gives 0x13.
  EXPECT_EQ(attribute(p, ATTR_MESSAGE), 0x13);
  EXPECT_EQ(attribute(p, ATTR_FIELD), 0x15);
  // A blank cell has the background colour in both halves, so background 1 gives 0x11.
  EXPECT_EQ(blankAttribute(p), 0x11);
  EXPECT_EQ(p.screen.backgroundNibble, 0x10);
  EXPECT_EQ(p.screen.backgroundColour, 1);
}

TEST(ScreenPrimitives, TextRunsAndReadBack) {
  TestProgram t;
  Program& p = t.program();
  p.screen.currentAttribute = 0x1E;
  putText(p, 5, 10, "Hello");
  putCharRun(p, 6, 1, '-', 3);
  EXPECT_EQ(t.screenRow(5).substr(9, 5), "Hello");
  EXPECT_EQ(t.screenRow(6).substr(0, 4), "--- ");
  EXPECT_EQ(t.attributeAt(5, 14), 0x1E);
  EXPECT_EQ(readScreenChar(p, 5, 11), 'e');
  // Reading row 5, column 11 leaves the cursor on that cell, which is row 4, column 10 when
  // counted from 0.
  EXPECT_EQ(p.video().cursorRow(), 4);
  EXPECT_EQ(p.video().cursorColumn(), 10);
  // No wrapping: the characters past column 80 are lost, row 6 keeps its start.
  putText(p, 5, 79, "xyz");
  EXPECT_EQ(t.screenRow(5).substr(78), "xy");
  EXPECT_EQ(t.screenRow(6)[0], '-');
}

TEST(ScreenPrimitives, CursorHiddenAndRestoredToSavedShape) {
  TestProgram t;
  Program& p = t.program();
  p.video().setCursorShape(11, 12);
  // Has to come before the hiding, since the saved shape is what showing the cursor again
  // restores.
  saveCursorShape(p);
  setCursorVisible(p, false);
  EXPECT_FALSE(p.video().cursorVisible());
  setCursorVisible(p, true);
  EXPECT_EQ(p.video().cursorStartLine(), 11);
  EXPECT_EQ(p.video().cursorEndLine(), 12);
}

TEST(ScreenPrimitives, ConventionalClearsUseTheBlankAttribute) {
  TestProgram t;
  useColours(t, "7777771");
  Program& p = t.program();
  // A colour the clears must not use, so that a cleared cell can be told from an untouched one.
  p.screen.currentAttribute = 0x4F;
  for (int row = 1; row <= 25; ++row) putCharRun(p, row, 1, '#', 80);
  // The whole-screen clear comes last, because the checks before it need # left around the cleared
  // area.
  clearMessageArea(p);
  // The message area ends at column 53; the lock and insert indicators stand to the right of it
  // and must survive.
  EXPECT_EQ(t.screenRow(24), std::string(53, ' ') + std::string(27, '#'));
  EXPECT_EQ(t.attributeAt(24, 53), 0x11);
  EXPECT_EQ(t.attributeAt(24, 54), 0x4F);
  clearWorkArea(p);
  EXPECT_EQ(t.screenRow(2), std::string(80, '#'));
  EXPECT_EQ(t.screenRow(3), std::string(80, ' '));
  EXPECT_EQ(t.screenRow(22), std::string(80, ' '));
  EXPECT_EQ(t.screenRow(23), std::string(80, '#'));
  clearStatusRow(p);
  EXPECT_EQ(t.screenRow(24), std::string(80, ' '));
  EXPECT_EQ(t.screenRow(25), std::string(80, '#'));
  clearWholeScreen(p);
  EXPECT_EQ(t.screenRow(1), std::string(80, ' '));
  EXPECT_EQ(t.attributeAt(25, 80), 0x11);
}

TEST(ScreenClock, DrawsDateAndTimeOncePerMinute) {
  TestProgram t;
  useColours(t, "3777771");
  Program& p = t.program();
  t.console().setTime({1990, 4, 9, 14, 5, 30, 0});
  updateClock(p);
  // The clock takes columns 66 to 79, and column 80 stays blank.
  EXPECT_EQ(t.screenRow(1).substr(65), "04/09/90 14:05 ");
  EXPECT_EQ(t.attributeAt(1, 66), 0x13);
  EXPECT_EQ(t.attributeAt(1, 79), 0x13);

  const uint64_t before = p.video().changeCount();
  t.console().setTime({1990, 4, 9, 14, 5, 59, 0});
  updateClock(p);
  EXPECT_EQ(p.video().changeCount(), before) << "same minute: nothing written";

  putText(p, 1, 66, "        ");
  // Forgetting the last text drawn makes the next update write within the same minute and so
  // restore the blanked date.
  p.screen.lastClockText.fill('\0');
  t.console().setTime({1990, 4, 9, 14, 5, 59, 0});
  updateClock(p);
  EXPECT_EQ(t.screenRow(1).substr(65, 14), "04/09/90 14:05");
}

TEST(ScreenIndicators, LockIndicatorsFollowTheShiftState) {
  TestProgram t;
  useColours(t, "0200000");
  Program& p = t.program();
  t.platform().shiftState = platform::SHIFT_NUM_LOCK;
  updateLockIndicators(p, false);
  EXPECT_EQ(t.screenRow(24).substr(53, 8), "NUM     ");
  // The second digit, 2, with the bright bit 8 on background 0 gives 0x0A.
  EXPECT_EQ(t.attributeAt(24, 54), 0x0A);

  const uint64_t before = p.video().changeCount();
  updateLockIndicators(p, false);
  EXPECT_EQ(p.video().changeCount(), before) << "unchanged state writes nothing";

  // The calculator's Num Lock change goes through the keyboard flag byte.
  t.platform().shiftState = platform::SHIFT_CAPS_LOCK;
  updateLockIndicators(p, false);
  EXPECT_EQ(t.screenRow(24).substr(53, 8), "    CAPS");
  // shiftState still has Caps Lock alone, so NUM can come just from this byte: the two sources are
  // combined.
  t.platform().keyboardFlags = platform::SHIFT_NUM_LOCK;
  updateLockIndicators(p, false);
  EXPECT_EQ(t.screenRow(24).substr(53, 8), "NUM CAPS");

  // The row is wiped while the lock state stays the same, so an unforced update would write
  // nothing.
  clearStatusRow(p);
  updateLockIndicators(p, true);
  EXPECT_EQ(t.screenRow(24).substr(53, 8), "NUM CAPS") << "forced redraw";
}

TEST(ScreenIndicators, InsertIndicator) {
  TestProgram t;
  useColours(t, "0300001");
  Program& p = t.program();
  showInsertIndicator(p, true);
  EXPECT_EQ(t.screenRow(24).substr(62, 3), "INS");
  // Colour 3 with the bright bit is 0x0B, and background 1 makes it 0x1B; switched off, the cells
  // take the blank attribute.
  EXPECT_EQ(t.attributeAt(24, 63), 0x1B);
  showInsertIndicator(p, false);
  EXPECT_EQ(t.screenRow(24).substr(62, 3), "   ");
  EXPECT_EQ(t.attributeAt(24, 65), 0x11);
}

TEST(ScreenOutput, FlushPresentsTheBuffer) {
  TestProgram t;
  const int before = t.console().presents;
  flushScreen(t.program());
  EXPECT_EQ(t.console().presents, before + 1);
}

}  // namespace
}  // namespace nytax
