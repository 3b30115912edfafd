/*
 * Plays queued keys into runFormEntry and checks the screen, the stored values and the table of
 * copies afterwards. press and typeText only fill the queue; nothing happens until one of the two
 * run helpers is called. One expects the keys to run out while the form still waits, the other
 * expects the form to be left with the last key. A further run in the same test starts again at
 * the first field but keeps the return's data, so moves are counted afresh each time.
 */
#include "entry/form_entry.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "entry/entry_actions.h"
#include "entry/forms_status.h"
#include "entry_fixture.h"
#include "forms/form_copies.h"
#include "forms/main_screen_pages.h"
#include "platform/mouse_report.h"
#include "returns/return_loader.h"
#include "session/supporting_copy.h"
#include "support/case_name.h"
#include "ui/function_key_sets.h"
#include "ui/screen.h"

namespace nytax {
namespace {

using testing::CALCULATED_LINE;
using testing::COUNT_LINE;
using testing::MARK_COLUMN;
using testing::MONTH_LINE;
using testing::OTHER_STATE;
using testing::OTHER_STATE_LINE;
using testing::PLAIN_LINE;
using testing::screenRowOf;

class FormEntryTest : public testing::EntryTest {
 protected:
  void SetUp() override { startMainForm(); }
  // Tab from the first field of page 1 to the line.
  void goTo(int line) {
    for (int i = 0; i < line; ++i) press({keys::TAB});
  }
  // Stores the value directly, without typing it, so a month such as 13 can be in the field before
  // entry has checked it.
  void setMonth(int16_t value) { writeFieldShort(program().screens.formFields[MONTH_LINE], value); }
};

// The first Esc is answered with N and the second with Y, so all the keys are used up. The typed
// 12 is stored as 1200 cents.
TEST_F(FormEntryTest, LeavingTheMainFormAsksAndNoStaysOnThePage) {
  typeText("12");
  press({keys::TAB, keys::ESC, 'N', keys::ESC, 'Y'});
  runToTheEnd();
  EXPECT_EQ(mainLong(CALCULATED_LINE), 1200);
}

// The keys end before an answer is given, which leaves the question on the screen to be read.
TEST_F(FormEntryTest, TheQuitQuestionStandsOnTheStatusRow) {
  typeText("5");
  press({keys::TAB, keys::F10});
  runUntilKeysRunOut();
  EXPECT_TRUE(rowShows(24, QUIT_QUESTION)) << test.screenRow(24);
}

// Page 2 must still be showing after the N, so staying does not mean going back to page 1.
TEST_F(FormEntryTest, NoToTheQuitQuestionStaysOnThePageShown) {
  typeText("5");
  press({keys::TAB, keys::PGDN, keys::ESC, 'N'});
  runUntilKeysRunOut();
  EXPECT_TRUE(rowShows(3, "MAIN PAGE TWO"));
  EXPECT_TRUE(rowShows(24, "PAGE  2 of  2")) << test.screenRow(24);
}

// The first F2 opens the save screen and the second saves. The last Esc then has to leave the form
// by itself: a question would wait for another key and the run would end in an exception.
TEST_F(FormEntryTest, AfterASaveLeavingAsksNothingEvenWhenALaterSaveIsDropped) {
  press({keys::F2});
  typeText("MYRET");
  press({keys::F2});
  // A second visit to the save screen, left without saving.
  press({keys::F2, keys::ESC, keys::ESC});
  runToTheEnd();
  EXPECT_TRUE(std::filesystem::exists(test.folder() / "MYRET.NY9"));
}

// The form shows what the save wrote until the next key, which brings the result line back.
TEST_F(FormEntryTest, WhatASaveWroteStandsUntilTheNextKey) {
  press({keys::F2});
  typeText("MYRET");
  press({keys::F2});
  runUntilKeysRunOut();
  // Offset 2 is screen column 3. The text is 15 characters long, and the two blanks after it show
  // that nothing of the former line is left behind it.
  EXPECT_EQ(test.screenRow(24).substr(2, 17), "Saved MYRET.NY9  ");
  EXPECT_TRUE(rowShows(3, "MAIN PAGE ONE"));

  press({keys::F2, keys::CTRL_END});
  typeText("OTHER");
  // RIGHT is the next key after the save. It changes no value, yet it is enough to replace the
  // message with the result line.
  press({keys::F2, keys::RIGHT});
  runUntilKeysRunOut();
  EXPECT_TRUE(std::filesystem::exists(test.folder() / "OTHER.NY9"));
  EXPECT_FALSE(rowShows(24, "Saved")) << test.screenRow(24);
  EXPECT_TRUE(rowShows(24, "TAX =")) << test.screenRow(24);
}

// What is done after a save, and whether leaving then asks.
struct AfterSave {
  // `keys` are played between the save and the final Esc.
  const char* name;
  std::vector<int> keys;
  bool asks;
};

class QuitQuestionAfterSave : public FormEntryTest,
                              public ::testing::WithParamInterface<AfterSave> {};

// When a question is due, the run must stop at it for want of an answer. When none is due, the
// same Esc must end the run with no key left over.
TEST_P(QuitQuestionAfterSave, AsksExactlyWhenAChangeFollowedTheSave) {
  press({keys::F2});
  typeText("MYRET");
  press({keys::F2});
  press(GetParam().keys);
  press({keys::ESC});
  if (GetParam().asks) {
    runUntilKeysRunOut();
    EXPECT_TRUE(rowShows(24, QUIT_QUESTION)) << test.screenRow(24);
  } else {
    runToTheEnd();
  }
}

// In the supporting copy case four Tabs reach OTHER_STATE_LINE, F6 opens a new copy and F10
// returns, so the final Esc acts on the main form. Moving about, entering a field without altering
// it and recalculating do not count as changes.
INSTANTIATE_TEST_SUITE_P(
    Cases, QuitQuestionAfterSave,
    ::testing::Values(AfterSave{"ATypedValue", {'7', keys::TAB}, true},
                      AfterSave{"AnOverride", {keys::F9}, true},
                      AfterSave{
                          "ACalculatorHandOver", {keys::F5, '5', keys::ENTER, keys::F9}, true},
                      AfterSave{"ANewSupportingCopy",
                                {keys::TAB, keys::TAB, keys::TAB, keys::TAB, keys::F6, keys::F10},
                                true},
                      AfterSave{"MovesOnly", {keys::TAB, keys::PGDN, keys::PGUP}, false},
                      AfterSave{"AValueLeftAsItWas", {keys::RIGHT, keys::TAB}, false},
                      AfterSave{"ARecalculation", {keys::F4}, false}),
    testing::CaseName());

// Goes through three states: a new return, one changed and saved, and one loaded from that file.
// Each must be left by a single Esc.
TEST_F(FormEntryTest, AReturnJustLoadedOrNewLeavesWithoutAQuestion) {
  press({keys::ESC});
  runToTheEnd();
  typeText("12");
  press({keys::TAB, keys::F2});
  typeText("LOADED");
  press({keys::F2, keys::ESC});
  runToTheEnd();
  // Empties the return in memory, so the 1200 checked at the end can only have come from the file.
  clearReturn(program());
  ASSERT_TRUE(loadReturnFile(program(), "C:LOADED.NY9"));
  press({keys::ESC});
  runToTheEnd();
  EXPECT_EQ(mainLong(CALCULATED_LINE), 1200);
}

// The mark stands in column 37, three to the left of the field. F9 turns C into O with message 17,
// and F9 in the next run turns it back with message 18. A line without a mark gets no status bit,
// no message and no bell.
TEST_F(FormEntryTest, OverrideTogglesOnlyAMarkedLine) {
  press({keys::F9});
  runUntilKeysRunOut();
  EXPECT_EQ(cell(screenRowOf(CALCULATED_LINE), MARK_COLUMN), 'O');
  EXPECT_EQ(mainStatus(CALCULATED_LINE), STATUS_OVERRIDE);
  EXPECT_TRUE(showsMessage(17)) << test.screenRow(24);

  press({keys::F9});
  runUntilKeysRunOut();
  EXPECT_EQ(cell(screenRowOf(CALCULATED_LINE), MARK_COLUMN), 'C');
  EXPECT_EQ(mainStatus(CALCULATED_LINE), 0);
  EXPECT_TRUE(showsMessage(18)) << test.screenRow(24);

  goTo(PLAIN_LINE);
  press({keys::F9});
  runUntilKeysRunOut();
  EXPECT_EQ(mainStatus(PLAIN_LINE), 0);
  EXPECT_EQ(cell(screenRowOf(PLAIN_LINE), MARK_COLUMN), ' ');
  EXPECT_FALSE(showsMessage(17) || showsMessage(18)) << test.screenRow(24);
  EXPECT_EQ(console().bells, 0);
}

// `stored` is the raw long in the field: 123.45 becomes 123 in a count, which drops the fraction,
// and 12345 cents in an amount.
struct TransferCase {
  const char* name;
  int line;
  int32_t stored;
};

class CalculatorTransferTest : public FormEntryTest,
                               public ::testing::WithParamInterface<TransferCase> {};

TEST_P(CalculatorTransferTest, TheResultGoesIntoTheFieldByItsKind) {
  goTo(GetParam().line);
  press({keys::F5});
  typeText("123.45");
  // Enter completes the sum, then F9 hands the result to the field and closes the calculator.
  press({keys::ENTER, keys::F9});
  runUntilKeysRunOut();
  EXPECT_EQ(mainLong(GetParam().line), GetParam().stored);
  // Back on the form with the value drawn.
  EXPECT_TRUE(rowShows(3, "MAIN PAGE ONE"));
  // keyLabels counts from 0, so element 8 belongs to F9. Its override label shows that the form's
  // own key bar is back.
  EXPECT_EQ(program().ui.keySet.keyLabels[8], labels::OVERRIDE);
}

INSTANTIATE_TEST_SUITE_P(Kinds, CalculatorTransferTest,
                         ::testing::Values(TransferCase{"Count", COUNT_LINE, 123},
                                           TransferCase{"Amount", PLAIN_LINE, 12345}),
                         testing::CaseName());

// The month field is neither a count nor an amount, so the 5 is not taken over and the 7 stays. It
// is stored as a short and is read as one.
TEST_F(FormEntryTest, TheCalculatorLeavesAFieldOfAnotherKindAlone) {
  setMonth(7);
  goTo(MONTH_LINE);
  press({keys::F5});
  typeText("5");
  press({keys::ENTER, keys::F9});
  runUntilKeysRunOut();
  EXPECT_EQ(readFieldShort(program().screens.formFields[MONTH_LINE]), 7);
}

// 13 fails the month check when PgDn tries to leave the field. The bell rings once, page 1 stays
// and PgDn is not carried out afterwards.
TEST_F(FormEntryTest, ARefusedValueKeepsTheCursorAndDropsTheKey) {
  setMonth(13);
  goTo(MONTH_LINE);
  press({keys::PGDN});
  runUntilKeysRunOut();
  EXPECT_TRUE(rowShows(3, "MAIN PAGE ONE"));
  // cursorRow counts from 0 and screenRowOf from 1.
  EXPECT_EQ(program().video().cursorRow() + 1, screenRowOf(MONTH_LINE));
  EXPECT_EQ(console().bells, 1);
}

// A click of the mouse on a field of the page moves there as the keys would: the field left
// is checked first, and a refused value keeps the cursor.
TEST_F(FormEntryTest, AClickMovesToTheFieldClickedOnceTheFieldLeftIsAccepted) {
  // Mouse rows count from 0, hence the 1 taken off screen row 10. The column lies inside the
  // field, which is ten wide and starts at column 40.
  const int clickOnPlainLine = platform::mouseReportCode(
      {platform::MouseAction::PRESS, screenRowOf(PLAIN_LINE) - 1, testing::FIELD_COLUMN + 1});
  press({clickOnPlainLine});
  typeText("7");
  press({keys::TAB});
  runUntilKeysRunOut();
  EXPECT_EQ(mainLong(PLAIN_LINE), 700);
  // Still 0, so the 7 went to the clicked line and not to the first field, where the cursor began.
  EXPECT_EQ(mainLong(CALCULATED_LINE), 0);

  // The second run starts at the first field again. This time the click has to leave a month of
  // 13, so it is refused and rings the only bell of the test.
  setMonth(13);
  goTo(MONTH_LINE);
  press({clickOnPlainLine});
  runUntilKeysRunOut();
  EXPECT_EQ(program().video().cursorRow() + 1, screenRowOf(MONTH_LINE));
  EXPECT_EQ(console().bells, 1);
}

// The first run stops on the help screen without a bell. In the second, x closes the help and Tab
// is the first key that really leaves the field, so the refusal comes only then.
TEST_F(FormEntryTest, HelpOpensWithoutCheckingTheFieldWhichIsCheckedWhenLeft) {
  setMonth(13);
  goTo(MONTH_LINE);
  press({keys::F1});
  runUntilKeysRunOut();
  EXPECT_TRUE(rowShows(1, "FUNCTION KEY HELP"));
  EXPECT_EQ(console().bells, 0);

  goTo(MONTH_LINE);
  press({keys::F1, 'x', keys::TAB});
  runUntilKeysRunOut();
  EXPECT_EQ(console().bells, 1);
  EXPECT_EQ(program().video().cursorRow() + 1, screenRowOf(MONTH_LINE));
}

// As with help, opening the calculator does not count as leaving the field, so the month of 13 is
// not refused.
TEST_F(FormEntryTest, TheCalculatorOpensWithoutCheckingTheField) {
  setMonth(13);
  goTo(MONTH_LINE);
  press({keys::F5});
  runUntilKeysRunOut();
  EXPECT_TRUE(rowShows(6, "CALCULATOR"));
  EXPECT_EQ(console().bells, 0);
}

TEST_F(FormEntryTest, PageKeysShowTheOtherPage) {
  press({keys::PGDN});
  runUntilKeysRunOut();
  EXPECT_TRUE(rowShows(3, "MAIN PAGE TWO"));
  EXPECT_FALSE(rowShows(3, "MAIN PAGE ONE"));
  EXPECT_TRUE(rowShows(24, "PAGE  2 of  2")) << test.screenRow(24);
}

TEST_F(FormEntryTest, PrintLeftWithEscOnItsSettingsPrintsNothingAndShowsTheFormAgain) {
  program().options.printerType = '1';  // Esc leaves only from a valid field
  press({keys::F7, keys::ESC});
  runUntilKeysRunOut();
  EXPECT_TRUE(rowShows(3, "MAIN PAGE ONE"));
  // Still only the main form, and no printer file was written either.
  EXPECT_EQ(program().copies.lastCopyIndex, 0);
  EXPECT_FALSE(std::filesystem::exists(test.folder() / "TAX89.LDT"));
}

// F6 on such a line rings the bell once and adds no entry to the table.
TEST_F(FormEntryTest, SuppOnALineWithoutSupportOpensNothing) {
  goTo(PLAIN_LINE);
  press({keys::F6});
  runUntilKeysRunOut();
  EXPECT_EQ(program().copies.lastCopyIndex, 0);
  EXPECT_EQ(console().bells, 1);  // message 15
  EXPECT_TRUE(rowShows(3, "MAIN PAGE ONE"));
}

TEST_F(FormEntryTest, SuppOnAFreshLineOpensANewCopyAndLeavingItAsksNothing) {
  goTo(OTHER_STATE_LINE);
  press({keys::F6});
  runUntilKeysRunOut();
  EXPECT_TRUE(rowShows(3, "OTHER STATE PAGE"));
  EXPECT_TRUE(rowShows(1, "OTHER STATE FIXTURE"));
  ASSERT_EQ(program().copies.lastCopyIndex, 1);
  EXPECT_EQ(program().copies[1].formType, OTHER_STATE);
  // The status byte of a supported line holds the table index of the copy, here the first one
  // after the main form.
  EXPECT_EQ(mainStatus(OTHER_STATE_LINE), 1);
}

// The new copy is a change, so F10 on the main form would ask; on the copy it goes back to
// the main form at once, whose page and key bar show with no question on row 24.
TEST_F(FormEntryTest, F10LeavesASupportingFormWithoutTheQuestion) {
  goTo(OTHER_STATE_LINE);
  press({keys::F6, keys::F10});
  runUntilKeysRunOut();
  EXPECT_FALSE(rowShows(24, QUIT_QUESTION)) << test.screenRow(24);
  EXPECT_TRUE(rowShows(3, "MAIN PAGE ONE"));
  EXPECT_EQ(program().ui.keySet.keyLabels[8], labels::OVERRIDE);
}

// The first F6 makes a copy because the line has none. After F10 the line has one, so the second
// F6 lists it instead of making another.
TEST_F(FormEntryTest, SuppAgainListsTheLineCopiesWithTheParentOnTheFirstRow) {
  goTo(OTHER_STATE_LINE);
  press({keys::F6, keys::F10, keys::F6});
  runUntilKeysRunOut();
  const std::string first = test.screenRow(6);
  // Offsets count from 0, so 3, 6, 40 and 50 are the starts of the list fields at columns 4, 7, 41
  // and 51. Row 7 has no copy, so its mark column stays blank.
  EXPECT_EQ(first.substr(3, 1), "_");
  EXPECT_EQ(first.substr(6, 19), "OTHER STATE FIXTURE");
  EXPECT_EQ(first.substr(40, 4), "MAIN");
  EXPECT_EQ(first.substr(50, 2), "L4");
  EXPECT_EQ(test.screenRow(7).substr(3, 1), " ");
  EXPECT_TRUE(rowShows(25, "  Go  "));
}

// Ins in the list adds copy number 2 at index 2, and the line's status byte then names the newer
// copy.
TEST_F(FormEntryTest, TheListOpensTheMarkedCopyOrANewOneOnIns) {
  goTo(OTHER_STATE_LINE);
  press({keys::F6, keys::F10, keys::F6, keys::INS});
  runUntilKeysRunOut();
  ASSERT_EQ(program().copies.lastCopyIndex, 2);
  EXPECT_EQ(program().copies[2].copyNumber, 2);
  EXPECT_EQ(mainStatus(OTHER_STATE_LINE), 2);
  EXPECT_TRUE(rowShows(3, "OTHER STATE PAGE"));

  // The list now has both copies; y on the first row and '+' opens copy 1.
  goTo(OTHER_STATE_LINE);
  press({keys::F6, 'y', '+'});
  runUntilKeysRunOut();
  // Copy 2 was the one opened last, so finding copy 1 resident shows that the list chose by the
  // marked row.
  EXPECT_EQ(program().formTypes[OTHER_STATE].residentCopy, 1);
  EXPECT_TRUE(rowShows(3, "OTHER STATE PAGE"));
}

TEST_F(FormEntryTest, AStatementShowsItsTotalAsSoonAsAnAmountIsLeft) {
  ASSERT_EQ(createSupportingCopy(program(), FORM_STATEMENT, 0, PLAIN_LINE), 1);
  // The cursor starts in the heading; four Tabs reach the first line's amount.
  press({keys::TAB, keys::TAB, keys::TAB, keys::TAB});
  typeText("12.5");
  press({keys::TAB, keys::TAB});
  typeText("1");
  press({keys::TAB});
  // Starts directly on copy 1, the statement, without going through the main form.
  runUntilKeysRunOut(1);
  EXPECT_EQ(test.screenRow(testing::STATEMENT_TOTAL_ROW).substr(testing::FIELD_COLUMN - 1, 10),
            "     13.50");
  EXPECT_TRUE(rowShows(3, "RESIDENT FIXTURE Line"));
}

// The forms status screen over the fixture's list page.
class StatusKeyTest : public FormEntryTest {
 protected:
  // The page is added in the constructor, so it is in place before SetUp opens the main form.
  StatusKeyTest() {
    menu.page(FORMS_STATUS_PAGE).text(1, 30, "FORMS STATUS");
    menu.field(21, 56, testing::kindOf('A') | FIELD_SKIP, 25);
  }
};

// The run is on entry 2 when entry 1 is deleted and form 8 moves down to 1. The index the level
// was started with no longer names its copy, so it has to return rather than go on; no key is left
// to make it do so.
TEST_F(StatusKeyTest, TheLevelReturnsWhenItsCopyMovedInTheTable) {
  ASSERT_EQ(createSupportingCopy(program(), OTHER_STATE, 0, OTHER_STATE_LINE), 1);
  ASSERT_EQ(createSupportingCopy(program(), testing::PAYMENTS, 0, testing::PAYMENTS_LINE), 2);
  // The list: the main form, form 9, form 8. Deleting form 9 moves form 8 to index 1.
  press({keys::F8, keys::TAB, 'D', keys::F2});
  runToTheEnd(2);
  EXPECT_EQ(program().copies.lastCopyIndex, 1);
  EXPECT_EQ(program().copies[1].formType, testing::PAYMENTS);
}

TEST_F(StatusKeyTest, ALevelWhoseCopyANestedLevelDeletedReturnsToo) {
  // Main form, F6 to a new form-9 copy, F6 on its supported line to a copy below it, F8
  // there: deleting the middle copy takes both, and both levels return to the main form.
  goTo(OTHER_STATE_LINE);
  // The new copy is entry 1 and the one below it entry 2. In the status list one Tab moves from
  // the main form to entry 1, D marks it and F2 carries out the deletion, which also takes entry 2
  // while its level is still running.
  press({keys::F6, keys::TAB, keys::F6, keys::F8, keys::TAB, 'D', keys::F2});
  runUntilKeysRunOut();
  EXPECT_EQ(program().copies.lastCopyIndex, 0);
  EXPECT_TRUE(rowShows(3, "MAIN PAGE ONE"));
  EXPECT_EQ(mainStatus(OTHER_STATE_LINE), 0);
}

// Esc leaves the status list without a deletion, so the copy keeps its index and its form is drawn
// again. Label 7 is the one for F8.
TEST_F(StatusKeyTest, TheLevelStaysWhenNothingChanged) {
  ASSERT_EQ(createSupportingCopy(program(), testing::PAYMENTS, 0, testing::PAYMENTS_LINE), 1);
  press({keys::F8, keys::ESC});
  runUntilKeysRunOut(1);
  EXPECT_TRUE(rowShows(3, "PAYMENTS PAGE"));
  EXPECT_EQ(program().ui.keySet.keyLabels[7], labels::STATUS);
}

}  // namespace
}  // namespace nytax
