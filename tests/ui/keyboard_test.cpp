/*
 * Tests how a key code is sorted into a class under the key set in force, and how readKey waits
 * for a key. The classification table runs each code through classifyKey after useKeySet, so a
 * result depends on both. The readKey tests use two consoles: one that times out once, which shows
 * the clock being drawn during the wait, and the headless one with queued keys, which shows when
 * the screen is presented.
 */
#include "ui/keyboard.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>

#include "platform/platform.h"
#include "support/case_name.h"
#include "support/test_program.h"
#include "ui/function_key_sets.h"
#include "ui/program.h"
#include "ui/screen.h"

namespace nytax {
namespace {

constexpr int typed(uint8_t byte) { return platform::typedCharacter(byte); }

struct ClassCase {
  const char* name;
  const ScreenKeys* set;
  // Held as an int because the table mixes characters, named keys and codes from typed(); the test
  // casts it to KeyCode.
  int key;
  KeyClass expected;
};

class ClassifyKeyTest : public ::testing::TestWithParam<ClassCase> {};

TEST_P(ClassifyKeyTest, ClassifiesUnderTheSetInForce) {
  const ClassCase& c = GetParam();
  testing::TestProgram test;
  useKeySet(test.program(), *c.set);
  EXPECT_EQ(classifyKey(test.program().ui.keySet, static_cast<KeyCode>(c.key)), c.expected)
      << "key " << c.key;
}

// The set changes the answer: F3 ends the input under the form entry set but is an editing key on
// the main menu, while Enter moves under the first and ends under the second. Passing a code
// through typed() matters too: plain 0xE4 is EDIT, but typed(0x89) is PRINTABLE.
INSTANTIATE_TEST_SUITE_P(
    Cases, ClassifyKeyTest,
    ::testing::Values(
        ClassCase{"FormEntryDigit", &FORM_ENTRY_KEYS, '0', KeyClass::DIGIT},
        ClassCase{"FormEntryLetter", &FORM_ENTRY_KEYS, 'z', KeyClass::LETTER},
        ClassCase{"FormEntryBlank", &FORM_ENTRY_KEYS, ' ', KeyClass::BLANK},
        ClassCase{"FormEntryPlus", &FORM_ENTRY_KEYS, '+', KeyClass::PRINTABLE},
        ClassCase{"FormEntryTilde", &FORM_ENTRY_KEYS, '~', KeyClass::PRINTABLE},
        ClassCase{"FormEntryEsc", &FORM_ENTRY_KEYS, keys::ESC, KeyClass::END},
        ClassCase{"FormEntryF3", &FORM_ENTRY_KEYS, keys::F3, KeyClass::END},
        ClassCase{"FormEntryEnter", &FORM_ENTRY_KEYS, keys::ENTER, KeyClass::MOVE},
        ClassCase{"FormEntryPgDn", &FORM_ENTRY_KEYS, keys::PGDN, KeyClass::MOVE},
        ClassCase{"FormEntryShiftTab", &FORM_ENTRY_KEYS, keys::SHIFT_TAB, KeyClass::MOVE},
        ClassCase{"FormEntryBackspace", &FORM_ENTRY_KEYS, keys::BACKSPACE, KeyClass::EDIT},
        ClassCase{"FormEntryCtrlEnd", &FORM_ENTRY_KEYS, keys::CTRL_END, KeyClass::EDIT},
        ClassCase{"FormEntryCode127", &FORM_ENTRY_KEYS, 127, KeyClass::EDIT},
        ClassCase{"FormEntryCodeE4", &FORM_ENTRY_KEYS, 0xE4, KeyClass::EDIT},
        ClassCase{"FormEntryCode256", &FORM_ENTRY_KEYS, 256, KeyClass::EDIT},
        // A typed ë is a character; the 137 it shares with Shift-Tab is not.
        ClassCase{"FormEntryTypedE89", &FORM_ENTRY_KEYS, typed(0x89), KeyClass::PRINTABLE},
        ClassCase{"FormEntryTypedFF", &FORM_ENTRY_KEYS, typed(0xFF), KeyClass::PRINTABLE},
        ClassCase{"FormEntryTypedA", &FORM_ENTRY_KEYS, typed('A'), KeyClass::EDIT},
        ClassCase{"MainMenuF3", &MAIN_MENU_KEYS, keys::F3, KeyClass::EDIT},
        ClassCase{"MainMenuEnter", &MAIN_MENU_KEYS, keys::ENTER, KeyClass::END},
        ClassCase{"MainMenuPgDn", &MAIN_MENU_KEYS, keys::PGDN, KeyClass::EDIT},
        ClassCase{"SetupPgUp", &SETUP_KEYS, keys::PGUP, KeyClass::END},
        // Digits and letters are never end keys; punctuation can be.
        ClassCase{"CalculatorPlus", &CALCULATOR_KEYS, '+', KeyClass::END},
        ClassCase{"CalculatorDigit", &CALCULATOR_KEYS, '5', KeyClass::DIGIT},
        ClassCase{"ChainingIns", &CHAINING_KEYS, keys::INS, KeyClass::END},
        ClassCase{"PrintMenuF2", &PRINT_MENU_KEYS, keys::F2, KeyClass::END}),
    testing::CaseName());

// A console that has no key waiting until it has timed out once.
class IdleConsole : public platform::Console {
 public:
  void present(const platform::Video&) override { ++presents; }
  std::optional<int> waitForKey(int) override {
    // The first call finds 0, gives no key and leaves 1; the second leaves 2 and returns F1.
    // readKey must therefore ask again after a timeout.
    if (timeouts++ == 0) return std::nullopt;
    waiting = true;
    return keys::F1;
  }
  bool keyWaiting() override { return waiting; }
  void bell() override {}
  // A fixed time lets the test expect the exact text 04/14/89 10:05; the 30 seconds are not shown.
  platform::DateTime now() override { return platform::DateTime{1989, 4, 14, 10, 5, 30, 0}; }

  bool waiting = false;
  int timeouts = 0;
  int presents = 0;
};

TEST(ReadKeyTest, KeepsTheClockCurrentWhileWaitingAndPutsTheCursorBack) {
  IdleConsole console;
  const std::filesystem::path folder = testing::makeTempFolder();
  auto noEnvironment = [](const std::string&) -> std::optional<std::string> { return {}; };
  platform::Platform platform(console, std::make_unique<platform::DosFiles>(folder, noEnvironment));
  Program program(platform);
  // Places here count from 1 and the video's from 0, so row 5, column 20 is checked below as 4 and
  // 19. Drawing the clock must not leave the cursor elsewhere.
  moveCursor(program, 5, 20);

  EXPECT_EQ(readKey(program), keys::F1);
  std::string top;
  // The clock takes 14 cells of the top row, offsets 65 to 78.
  for (int c = 65; c < 79; ++c) top += static_cast<char>(platform.video.cell(0, c).character);
  EXPECT_EQ(top, "04/14/89 10:05");
  EXPECT_EQ(platform.video.cursorRow(), 4);
  EXPECT_EQ(platform.video.cursorColumn(), 19);
  EXPECT_EQ(console.timeouts, 2);
  EXPECT_GE(console.presents, 1);
  std::filesystem::remove_all(folder);
}

TEST(ReadKeyTest, ShowsTheScreenOnlyWhenNoKeyIsWaiting) {
  testing::TestProgram test;
  test.console().pushText("ab");
  EXPECT_EQ(readKey(test.program()), 'a');
  EXPECT_EQ(readKey(test.program()), 'b');
  EXPECT_EQ(test.console().presents, 0);
  // With the queue empty, readKey presents the screen once before it waits, and the wait then
  // throws.
  EXPECT_THROW(readKey(test.program()), platform::KeyQueueExhausted);
  EXPECT_EQ(test.console().presents, 1);
}

}  // namespace
}  // namespace nytax
