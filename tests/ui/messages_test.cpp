/*
 * Checks the numbered messages from their stored text to their effect on the status row, the bell
 * and the clock. A table gives the expected text and kind of each message, and a fresh test
 * program shows each one, so that bells and colours do not carry over. Further tests cover names
 * filled into a text, the hold after an error, keys typed during that hold and the moment of
 * presentation. The last test checks the key labels and their help texts.
 */
#include "ui/messages.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "forms/key_labels.h"
#include "forms/message_numbers.h"
#include "forms/message_texts.h"
#include "session/options_file.h"
#include "support/test_program.h"
#include "ui/screen.h"

namespace nytax {
namespace {

using testing::TestProgram;

struct Expected {
  int number;
  // An error rings the bell once and holds the program for a while; information does neither.
  bool error;
  const char* text;
};

// Numbers 32 and 38 have no entry. Message 39 has no text but still counts as an error, so it
// rings the bell and blanks its part of the row.
const Expected MESSAGES[] = {
    {0, true, "FORMS.S89 file not found"},
    {1, true, "Invalid drive for temp work file"},
    {2, true, "Invalid value"},
    {3, true, "Not enough temp work space"},
    {4, true, "Insufficient memory"},
    {5, true, "Diskette error (probably full)"},
    {6, true, "Invalid filename"},
    {7, true, "Drive for temp work disk not ready"},
    {8, true, "1040.S89 file not found"},
    {9, true, "Can't delete 1040"},
    {10, true, "Disk drive error"},
    {11, true, "Can't write tax return to disk"},
    {12, true, "Must first load a tax return into memory"},
    {13, true, "No tax returns on diskette"},
    {14, true, "Printer not ready. Correct and press any key."},
    {15, true, "No supporting detail for this line"},
    {16, true, "Can't support any more forms"},
    {17, false, "Calculated field is being overridden"},
    {18, false, "Returning field to calculated mode"},
    {19, true, "Error with temp storage file"},
    {20, true, "Can't chain any more forms to this form"},
    {21, true, "Not filing joint return"},
    {22, true, "Max number of copies in use"},
    {23, false, "Loading tax return..."},
    {24, true, "Drive and/or path invalid."},
    {25, true, "SCREEN.S89 file not found"},
    {26, true, "Max number of returns listed"},
    {27, false, "Working.  Please wait..."},
    {28, true, "Error loading tax return"},
    {29, true, "Entry not permitted. Supporting form present."},
    {30, true, "Screen file for this form not available."},
    {31, true, "Bad date format. Enter as MM-DD-YY (01-01-90)"},
    {33, true, "Not enough memory to convert w/i Orvale."},
    {34, true, "Conversion program not found."},
    {35, true, "Date must be 01-01-89 or later"},
    {36, true, "Date must be 01-01-90 or later"},
    {37, false, "Sorting directory..."},
    {39, true, ""},
};

long long millisecondsOf(const platform::DateTime& t) {
  // Counts from midnight and ignores the date, so both ends of a measured span must fall on one
  // day.
  return ((t.hour * 60LL + t.minute) * 60 + t.second) * 1000 + t.hundredths * 10;
}

TEST(Messages, EveryMessageOnTheStatusRow) {
  for (const Expected& m : MESSAGES) {
    TestProgram t;
    t.writeFile("RO89.OPT", "E0004001\n");
    // The file has to be written before loadOptions reads it, and the colours applied before the
    // message is shown, or the attributes checked below would not reflect it.
    loadOptions(t.program());
    applyColourSettings(t.program());
    t.program().screen.currentAttribute = 0x70;
    // Fills the row first, so that the 27 columns after the message can be seen to stay as they
    // were.
    putCharRun(t.program(), 24, 1, '#', 80);

    showMessage(t.program(), m.number);
    const std::string row = t.screenRow(24);
    const std::string text = m.text;
    // Two blanks and the text padded to 51 columns make 53; "Invalid value" has 13 characters and
    // so gets 38 blanks.
    EXPECT_EQ(row.substr(0, 53), "  " + text + std::string(51 - text.size(), ' ')) << m.number;
    EXPECT_EQ(row.substr(53), std::string(27, '#')) << m.number;
    EXPECT_EQ(t.attributeAt(24, 1), 0x11) << m.number;
    // Column 3 is the first of the text. 0x1C keeps the background of 0x11 and changes the
    // foreground; without a text the column stays 0x11.
    EXPECT_EQ(t.attributeAt(24, 3), text.empty() ? 0x11 : 0x1C) << m.number;
    EXPECT_EQ(t.console().bells, m.error ? 1 : 0) << m.number;
    EXPECT_TRUE(t.program().ui.messagePending) << m.number;
    // The stored text starts with a marker, 1 for an error and 0 for information, which is not
    // shown and is stepped over here.
    EXPECT_STREQ(messageText(m.number) + 1, m.text);
  }
}

// Messages with places for names take them in order; a name is never read as a place.
TEST(Messages, PlacesAreFilledInOrder) {
  EXPECT_EQ(messageText(MESSAGE_INVALID_VALUE_ALLOWED, {"1 to 5"}), "1Invalid value: 1 to 5");
  EXPECT_EQ(messageText(MESSAGE_SAVED_WITH_BACKUP, {"A.NY9", "A.BAK"}), "0Saved A.NY9 and A.BAK");
  EXPECT_EQ(messageText(MESSAGE_SAVED_WITH_BACKUP, {"{}", "B"}), "0Saved {} and B");
  EXPECT_EQ(messageText(MESSAGE_TOO_LARGE_TO_COMPUTE, {"Line 17"}),
            "1Line 17 is too large to compute");
  TestProgram t;
  showMessage(t.program(), MESSAGE_SAVED, {"SMITH.NY9"});
  EXPECT_EQ(t.screenRow(24).substr(2, 16), "Saved SMITH.NY9 ");
  EXPECT_EQ(t.console().bells, 0);
}

TEST(Messages, ErrorHoldsForUpToTwoSecondsAndInformationDoesNot) {
  struct Case {
    int number;
    long long minimumMs;
    long long maximumMs;
  };
  // By the console's clock an error must hold for at least a second, while information may take
  // 200 ms at most.
  for (const Case c : {Case{2, 1000, 2100}, Case{17, 0, 200}}) {
    TestProgram t;
    t.console().setTime({1990, 1, 2, 10, 0, 0, 50});
    const long long start = millisecondsOf(t.console().now());
    showMessage(t.program(), c.number);
    const long long held = millisecondsOf(t.console().now()) - start;
    EXPECT_GE(held, c.minimumMs) << c.number;
    EXPECT_LE(held, c.maximumMs) << c.number;
  }
}

TEST(Messages, KeysTypedDuringTheHoldStayWaiting) {
  TestProgram t;
  t.console().pushKey(13);
  t.console().setTime({1990, 1, 2, 10, 0, 0, 0});
  const long long start = millisecondsOf(t.console().now());
  showMessage(t.program(), 10);
  EXPECT_GE(millisecondsOf(t.console().now()) - start, 1000) << "a waiting key does not end it";
  // The key is left for the next read and not used up by the hold.
  EXPECT_EQ(t.console().keysLeft(), 1u);
  EXPECT_EQ(t.console().bells, 1);
}

TEST(Messages, ShownOnTheConsoleAtOnce) {
  for (int number : {4, 27}) {
    TestProgram t;
    showMessage(t.program(), number);
    // One presentation for error 4 as for information 27: the hold must not present the screen
    // again.
    EXPECT_EQ(t.console().presents, 1) << number;
  }
}

TEST(KeyLabels, SixCharacterLabelsAndHelpTexts) {
  // Stops before entry 23, whose label is a single blank and would fail the length check. Six
  // characters is the width of a label in a key bar cell.
  for (int index = 0; index < KEY_LABEL_COUNT - 1; ++index) {
    EXPECT_EQ(std::strlen(keyLabel(index)), 6u) << index;
    EXPECT_GT(std::strlen(keyHelpText(index)), 0u) << index;
  }
  EXPECT_STREQ(keyLabel(0), "      ");
  EXPECT_STREQ(keyHelpText(0), " ");
  EXPECT_STREQ(keyLabel(9), "  +/- ");
  EXPECT_STREQ(keyHelpText(10), "Turn field 'override' feature on / off");
  EXPECT_STREQ(keyLabel(19), "Save R");
  EXPECT_STREQ(keyHelpText(22), "Prime state forms from a federal tax return");
  EXPECT_STREQ(keyLabel(23), " ");
  EXPECT_STREQ(keyHelpText(23), " ");
}

}  // namespace
}  // namespace nytax
