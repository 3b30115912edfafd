/*
 * Types whole calculator sessions and checks the amount handed back to the form, in cents, along
 * with what the calculator page shows. An operator key applies the operator pressed before it and
 * then waits for the next entry, so an expected result always belongs to the last operation
 * completed. Sessions that end with F9, ESC or F10 return; the others run out of keys on purpose,
 * which leaves the page open for reading. The tests also check that the keyboard flags, the
 * rounding option and the page's fields are put back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "entry/calculator.h"
#include "entry_fixture.h"
#include "support/case_name.h"

namespace nytax {
namespace {

// Screen rows counted from 1, as screenRow takes them.
constexpr int RESULT_ROW = 9;
constexpr int MEMORY_ROW = 8;
constexpr int ENTRY_ROW = 10;

class CalculatorFlowTest : public testing::EntryTest {
 protected:
  // The keys of a text, then further key codes.
  void press(const std::string& text, const std::vector<int>& codes = {}) {
    typeText(text);
    // The base class has to be named, because the press defined here hides the one that takes only
    // key codes.
    testing::EntryTest::press(codes);
  }
  // Columns count from 1 like the rows, while substr counts from 0.
  std::string shown(int row, int column, int width) {
    return test.screenRow(row).substr(static_cast<size_t>(column - 1), static_cast<size_t>(width));
  }
  // Keeps its value between two openings in one test, so an amount from the first could show up
  // after the second.
  int32_t value = 0;
};

// One session: the text is typed first, then the key codes. F9 makes the answer 1, ESC and F10
// make it 0. The amount is set in either case: leaving with ESC after 5 still gives 500, so the
// answer alone tells whether it is meant for the form.
struct Session {
  const char* name;
  std::string text;
  std::vector<int> keys;
  char roundToDollars;
  int left;            // runCalculator's answer
  int32_t handedBack;  // the value for the form
};

class CalculatorSessionTest : public CalculatorFlowTest,
                              public ::testing::WithParamInterface<Session> {};

TEST_P(CalculatorSessionTest, HandsBackTheResultOfTheLastOperatorKey) {
  const Session& s = GetParam();
  program().options.roundToDollars = s.roundToDollars;
  press(s.text, s.keys);
  EXPECT_EQ(runCalculator(program(), value), s.left);
  EXPECT_EQ(value, s.handedBack);
  // A key left over would mean that the calculator closed earlier than the session intended.
  EXPECT_EQ(console().keysLeft(), 0u);
  EXPECT_EQ(program().options.roundToDollars, s.roundToDollars);
}

// In the first session '/' completes 12.34 * 2 = 24.68 and ENTER completes 24.68 / 4 = 6.17, or
// 617 cents. Dividing by zero leaves the 7.00 as it was. Rounding turns 12.50 into 13.00 only
// where the option is 'Y'.
INSTANTIATE_TEST_SUITE_P(
    Sessions, CalculatorSessionTest,
    ::testing::Values(
        // Each operator key applies the one pressed before it.
        Session{"MultiplyThenDivide", "12.34*2/4\r", {keys::F9}, 'N', 1, 617},
        Session{"DivideToCents", "10/3\r", {keys::F9}, 'N', 1, 333},
        // Mem + keeps the result in memory and clears it; R Mem puts it into the entry.
        Session{"MemoryPlusThenRecall", "5\r", {keys::F5, keys::F7, '+', keys::F9}, 'N', 1, 500},
        Session{"MemoryMinusThenRecall", "5\r", {keys::F6, keys::F7, '+', keys::F9}, 'N', 1, -500},
        Session{"DivideByZero", "7/0\r", {keys::F9}, 'N', 1, 700},
        Session{"RoundedToDollars", "12.50\r", {keys::F9}, 'Y', 1, 1300},
        Session{"NotRounded", "12.50\r", {keys::F9}, 'N', 1, 1250},
        // C All changes the result, not what is handed back.
        Session{"ClearAll", "5\r", {keys::F4, keys::F9}, 'N', 1, 500},
        Session{"NothingTyped", "", {keys::F9}, 'N', 1, 0},
        Session{"LeftWithEsc", "5\r", {keys::ESC}, 'N', 0, 500},
        Session{"LeftWithF10", "5", {keys::F2, '+', keys::F10}, 'N', 0, 0}),
    testing::CaseName());

TEST_F(CalculatorFlowTest, ANewOpeningHandsBackNothingOfTheLastOne) {
  press("12.50\r", {keys::F9});
  ASSERT_EQ(runCalculator(program(), value), 1);
  ASSERT_EQ(value, 1250);
  press("", {keys::F9});
  EXPECT_EQ(runCalculator(program(), value), 1);
  EXPECT_EQ(value, 0);
}

TEST_F(CalculatorFlowTest, ShowsMemoryResultAndTheClearedEntry) {
  press("12.34*2/");
  EXPECT_THROW(runCalculator(program(), value), platform::KeyQueueExhausted);
  // The '/' has completed the multiplication and is itself still waiting, so it stands beside an
  // empty entry.
  EXPECT_EQ(shown(RESULT_ROW, 60, 14), "         24.68");
  EXPECT_EQ(shown(MEMORY_ROW, 60, 14), "          0.00");
  EXPECT_EQ(shown(ENTRY_ROW, 64, 10), "__________");
  EXPECT_EQ(shown(ENTRY_ROW, 60, 1), "/");
  EXPECT_TRUE(rowShows(6, "CALCULATOR"));
  EXPECT_TRUE(rowShows(25, "Save R"));
}

TEST_F(CalculatorFlowTest, EntriesAreNotRoundedWhileOpen) {
  program().options.roundToDollars = 'Y';
  press("0.40+0.40+");
  EXPECT_THROW(runCalculator(program(), value), platform::KeyQueueExhausted);
  // Rounding each entry would give 0 and rounding the sum would give 1, so .80 shows that neither
  // happened.
  EXPECT_EQ(shown(RESULT_ROW, 60, 14), "           .80");
}

TEST_F(CalculatorFlowTest, NumLockIsOnWhileOpenAndTheFlagsComeBackAsTheyWere) {
  program().platform.keyboardFlags = 0x40;
  press("1");
  EXPECT_THROW(runCalculator(program(), value), platform::KeyQueueExhausted);
  // Running out of keys skips the normal way out, so Num Lock is still on here and the flags have
  // to be set again for the next part.
  EXPECT_EQ(program().platform.keyboardFlags, 0x40 | KEYBOARD_NUM_LOCK);

  program().platform.keyboardFlags = 0x40;
  press("1", {keys::F9});
  runCalculator(program(), value);
  EXPECT_EQ(program().platform.keyboardFlags, 0x40);

  // Num Lock was on beforehand and must stay on: the old flags are put back, not just the one bit
  // cleared.
  program().platform.keyboardFlags = 0x40 | KEYBOARD_NUM_LOCK;
  press("", {keys::ESC});
  runCalculator(program(), value);
  EXPECT_EQ(program().platform.keyboardFlags, 0x40 | KEYBOARD_NUM_LOCK);
}

// A result or a memory past the range of an amount stops at its end with the bell and the
// message; the end of the range is what the form receives.
TEST_F(CalculatorFlowTest, ResultsAndMemoryPastTheRangeStopAtItsEnd) {
  press("20000000+20000000+");
  EXPECT_THROW(runCalculator(program(), value), platform::KeyQueueExhausted);
  // The sum would be 40,000,000.00, but an amount ends at 2147483647 cents, the largest 32-bit
  // value.
  EXPECT_EQ(shown(RESULT_ROW, 60, 14), "   21474836.47");
  EXPECT_EQ(shown(24, 3, 39), "Amount too large: at most 21,474,836.47");
  EXPECT_EQ(console().bells, 1);

  console().bells = 0;
  press("20000000\r", {keys::F5});
  // The second F5 would bring the memory to 40,000,000.00, so it stops at the end of the range
  // with one bell. The amount handed back is still the 20,000,000.00 of the last ENTER, which is
  // within the range.
  press("20000000\r", {keys::F5, keys::F9});
  EXPECT_EQ(runCalculator(program(), value), 1);
  EXPECT_EQ(value, 2000000000);
  EXPECT_EQ(shown(MEMORY_ROW, 60, 14), "   21474836.47");
  EXPECT_EQ(console().bells, 1);
}

TEST_F(CalculatorFlowTest, ThePageFieldsAreLeftAsTheyWere) {
  // A copy, taken before the calculator runs, to compare the field's storage and kind with
  // afterwards.
  FieldDescriptor before = menu.descriptor(3);
  press("5\r", {keys::F9});
  runCalculator(program(), value);
  EXPECT_EQ(menu.descriptor(3).storage, before.storage);
  EXPECT_EQ(menu.descriptor(3).kind, before.kind);
}

}  // namespace
}  // namespace nytax
