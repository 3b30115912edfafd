/*
 * Checks the function key help: which lines showKeyHelp lists for the key set in force, and what
 * it leaves on the screen. The fixture builds the help page and paints a title and a form line for
 * the help to cover. Each test then puts a key set in force and queues the key that ends the help
 * before it calls showKeyHelp, because the call takes that key itself.
 */
#include "ui/key_help.h"

#include <gtest/gtest.h>

#include "forms/main_screen_pages.h"
#include "screen_fixture.h"
#include "support/test_program.h"
#include "ui/function_key_sets.h"
#include "ui/screen.h"

namespace nytax {
namespace {

class KeyHelpTest : public ::testing::Test {
 protected:
  KeyHelpTest() : screen(test.program()) {
    screen.page(HELP_PAGE).text(1, 30, "HELP").text(3, 2, "F1 =").text(12, 2, "F10 =");
    // The screen the help is shown over: its title and a line of its page.
    test.program().screen.currentAttribute = 0x07;
    putText(test.program(), 1, 27, "RESIDENT");
    putText(test.program(), 20, 1, "Form line");
  }

  testing::TestProgram test;
  testing::ScreenFixture screen;
};

TEST_F(KeyHelpTest, TheMainMenuHasHelpForF1AndF10Only) {
  useKeySet(test.program(), MAIN_MENU_KEYS);
  test.console().pushKey(keys::F5);
  showKeyHelp(test.program());
  // Rows 4 to 11 come out empty: of the ten help rows only the first and the last have a text
  // under this key set.
  EXPECT_EQ(testing::screenRows(test, 3, 12),
            " F1 =           Display function key HELP screen\n"
            "\n\n\n\n\n\n\n\n"
            " F10 =          Return to the previous screen function");
  // The fixture painted a form line on row 20, so an empty row shows that the help cleared it.
  EXPECT_EQ(testing::screenRows(test, 20, 20), "");
  EXPECT_EQ(test.console().keysLeft(), 0u);
  EXPECT_TRUE(test.program().video().cursorVisible());
}

TEST_F(KeyHelpTest, TheFormScreenListsTenLines) {
  useKeySet(test.program(), FORM_ENTRY_KEYS);
  test.console().pushKey(keys::ESC);
  showKeyHelp(test.program());
  EXPECT_EQ(testing::screenRows(test, 3, 12),
            " F1 =           Display function key HELP screen\n"
            "                Write the tax return in memory onto a disk\n"
            "                Prime state forms from a federal tax return\n"
            "                Recalculate the tax return\n"
            "                Activate the calculator function\n"
            "                Display the tax form that supports the highlighted line\n"
            "                Print the tax return currently in memory\n"
            "                Display all forms used in the current tax return\n"
            "                Turn field 'override' feature on / off\n"
            " F10 =          Return to the previous screen function");
  EXPECT_EQ(test.attributeAt(4, 17), attribute(test.program(), ATTR_TEXT));
}

TEST_F(KeyHelpTest, TheTitleOfTheScreenBelowComesBackWhenHelpIsLeft) {
  useKeySet(test.program(), FORM_ENTRY_KEYS);
  test.console().pushKey(keys::ESC);
  showKeyHelp(test.program());
  // RESIDENT covers columns 27 to 34 and HELP columns 30 to 33, so a title not put back would show
  // HELP in its middle.
  EXPECT_EQ(testing::screenRows(test, 1, 1), std::string(26, ' ') + "RESIDENT");
  EXPECT_EQ(test.attributeAt(1, 27), 0x07);
}

}  // namespace
}  // namespace nytax
