/*
 * Runs the forms list on queued keys and checks the value it returns, the rows it shows and what
 * becomes of the copy table. The fixture puts the list headers into the main screen's pages,
 * starts the main form as copy 0 and hangs further copies under it. Keys have to be queued before
 * the list is run, because a list still waiting when the queue is empty throws KeyQueueExhausted.
 * runStatusScreen acts on the marks and returns a copy index to open, -1 for none or -2 after Esc,
 * while showFormsList hands back the ending key and the marks.
 */
#include "entry/forms_status.h"

#include <gtest/gtest.h>

#include <string>

#include "entry_fixture.h"
#include "forms/form_copies.h"
#include "forms/main_screen_pages.h"
#include "session/supporting_copy.h"
#include "support/case_name.h"
#include "ui/function_key_sets.h"

namespace nytax {
namespace {

using testing::CITY_EARNINGS;
using testing::kindOf;
using testing::MARK_COLUMN;
using testing::OTHER_STATE;
using testing::OTHER_STATE_LINE;
using testing::PLAIN_LINE;
using testing::screenRowOf;
using testing::screenRows;

// With fourteen rows to a page the list fills rows 6 to 19, clear of the note on row 21.
constexpr int FIRST_LIST_ROW = 6;
constexpr int NOTE_ROW = 21;

// The forms status and print selection headers on top of the form-entry fixture's main
// screen: the continuation note, and on the print selection the return's name.
class FormsStatusTest : public testing::EntryTest {
 protected:
  // The constructor runs before SetUp, so both headers are in place when startMainForm runs. The
  // note stands at the same position on both pages.
  FormsStatusTest() {
    menu.page(FORMS_STATUS_PAGE).text(1, 30, "FORMS STATUS");
    menu.field(NOTE_ROW, 56, kindOf('A') | FIELD_SKIP, 25);
    menu.page(PRINT_SELECTION_PAGE).text(1, 30, "SELECT THE FORMS TO PRINT");
    menu.field(NOTE_ROW, 56, kindOf('A') | FIELD_SKIP, 25);
    menu.field(3, 15, kindOf('A') | FIELD_SKIP, 8);
  }
  void SetUp() override { startMainForm(); }

  // Loads the parent type's screen and makes the parent the current copy before creating. ASSERT
  // needs a void function, so EXPECT is used here and a refused creation still returns its -1 to
  // the test. Index 0 is the main form, hence the check for more than 0.
  int attach(int type, int parent, int row) {
    const int parentType = program().copies[parent].formType;
    EXPECT_TRUE(loadScreenDefinition(program(), parentType));
    EXPECT_TRUE(switchResidentCopy(program(), parentType, parent));
    const int copy = createSupportingCopy(program(), type, parent, row);
    EXPECT_GT(copy, 0);
    return copy;
  }
  // The text may have at most 20 characters, since a longer one would make the unsigned padding
  // length wrap around. std::string::copy adds no terminating null, so just the 20 name characters
  // are written.
  void name(int copy, const std::string& text) {
    std::string padded = text + std::string(20 - text.size(), ' ');
    padded.copy(program().copies[copy].copyName.data(), 20);
  }
  // Marks typed row by row from the first, Tab passing a row left as it is.
  void typeMarks(const std::string& marks) {
    // A typed mark moves the cursor on by itself, so "r.y" puts r on row 0, passes row 1 with Tab
    // and puts y on row 2.
    for (char mark : marks) press({mark == '.' ? int{keys::TAB} : int{mark}});
  }
  std::string listRows(int count) {
    return screenRows(test, FIRST_LIST_ROW, FIRST_LIST_ROW + count - 1);
  }
  std::string note() { return test.screenRow(NOTE_ROW).substr(55, 25); }
};

// The city copy is attached first and gets index 1, yet it is listed last: the list reads 0, 2, 3,
// 1. Within a type the copies keep the order of their creation.
TEST_F(FormsStatusTest, CopiesAreListedInFormOrderThenByTheirChain) {
  const int city = attach(CITY_EARNINGS, 0, PLAIN_LINE);
  const int firstOther = attach(OTHER_STATE, 0, OTHER_STATE_LINE);
  const int secondOther = attach(OTHER_STATE, 0, OTHER_STATE_LINE);
  name(secondOther, "SECOND");
  FormsList list;
  buildFormsList(program(), list);
  ASSERT_EQ(list.lastListIndex, 3);
  EXPECT_EQ(list.formList[0], 0);
  EXPECT_EQ(list.formList[1], firstOther);
  EXPECT_EQ(list.formList[2], secondOther);
  EXPECT_EQ(list.formList[3], city);
  // The marks are reset for the whole table, not just for the four entries in use.
  EXPECT_EQ(std::string(list.formListMarks.data()), std::string(MAX_COPIES, '_'));

  press({keys::ESC});
  EXPECT_EQ(runStatusScreen(program()), -2);
  EXPECT_EQ(listRows(5),
            "   _  RESIDENT FIXTURE                                 ____________________\n"
            "   _  OTHER STATE FIXTURE               MAIN      L4   ____________________\n"
            "   _  OTHER STATE FIXTURE               MAIN      L4   SECOND______________\n"
            "   _  CITY FIXTURE                      MAIN           ____________________\n"
            "");
}

struct MarkCase {
  const char* name;
  const char* marks;  // typed on rows 0, 1, 2 ('.' leaves a row as it is)
  int row;            // the row whose copy opens, or -1
};

class StatusMarks : public FormsStatusTest, public ::testing::WithParamInterface<MarkCase> {};

// An R on a supporting copy goes before a Y, even one higher up, so ".yr" opens row 2. Among
// several R marks the first counts. An R on the main form's row opens nothing, which leaves "r" at
// -1 and lets the Y win in "r.y".
TEST_P(StatusMarks, TheMarksChooseTheCopyToOpen) {
  const MarkCase c = GetParam();
  // A braced list is evaluated from left to right, so row 1 is certain to be the copy attached
  // first.
  const int rows[] = {0, attach(OTHER_STATE, 0, OTHER_STATE_LINE),
                      attach(OTHER_STATE, 0, OTHER_STATE_LINE)};
  typeMarks(c.marks);
  press({keys::F2});
  EXPECT_EQ(runStatusScreen(program()), c.row < 0 ? -1 : rows[c.row]) << c.marks;
  EXPECT_EQ(program().copies.lastCopyIndex, 2);
}

INSTANTIATE_TEST_SUITE_P(Opening, StatusMarks,
                         ::testing::Values(MarkCase{"DotRR", ".rr", 1}, MarkCase{"RDotY", "r.y", 2},
                                           MarkCase{"Y", "y", 0}, MarkCase{"R", "r", -1},
                                           MarkCase{"None", "", -1}, MarkCase{"DotYR", ".yr", 2}),
                         testing::CaseName());

TEST_F(FormsStatusTest, DeletingTheFirstCityCopyRenumbersTheSecond) {
  attach(CITY_EARNINGS, 0, PLAIN_LINE);
  const int second = attach(CITY_EARNINGS, 0, PLAIN_LINE);
  // The tax is stored under 2 and has to be found under 1 once the first city copy is gone;
  // otherwise the kept copy would lose its figure.
  program().carry.setCityEarningsTax(2, 2222);
  typeMarks(".d");
  press({'+'});
  EXPECT_EQ(runStatusScreen(program()), -1);
  ASSERT_EQ(program().copies.lastCopyIndex, 1);
  // This is the index from before the deletion. The same copy now stands at index 1, so indexes
  // held across a run of the list can go stale.
  EXPECT_EQ(second, 2);
  const FormCopy& kept = program().copies[1];
  EXPECT_EQ(kept.formType, CITY_EARNINGS);
  EXPECT_EQ(kept.copyNumber, 1);
  EXPECT_EQ(program().carry.cityEarningsTax(1), 2222);
  EXPECT_EQ(mainStatus(PLAIN_LINE), 1);
}

TEST_F(FormsStatusTest, AMarkOnTheLastRowWaitsForGoEvenAfterASave) {
  // The save screen ends Enter on its last field as "+"; the list sets its own wrap.
  useKeySet(program(), SAVE_RETURN_KEYS);
  attach(CITY_EARNINGS, 0, PLAIN_LINE);
  // The list has two rows, so the d lands on the last one. Were that taken as "+", the copy would
  // be deleted before Esc is read.
  typeMarks(".d");
  press({keys::ESC});
  EXPECT_EQ(runStatusScreen(program()), -2);
  EXPECT_EQ(program().copies.lastCopyIndex, 1);
}

TEST_F(FormsStatusTest, TheMainFormIsNeverDeleted) {
  const int other = attach(OTHER_STATE, 0, OTHER_STATE_LINE);
  typeMarks("dd");
  press({keys::F2});
  EXPECT_EQ(runStatusScreen(program()), -1);
  // Both rows are marked, and the deletion of row 1 leaves message 27 on the line. Message 9, for
  // the main form, is seen when no other copy is deleted.
  EXPECT_TRUE(showsMessage(27)) << test.screenRow(24);
  EXPECT_EQ(program().copies[0].formType, FORM_RESIDENT);
  EXPECT_EQ(program().copies.lastCopyIndex, 0);
  EXPECT_EQ(other, 1);

  // With only the main form marked, its message stands and nothing is opened.
  typeMarks("d");
  press({keys::F2});
  EXPECT_EQ(runStatusScreen(program()), -1);
  EXPECT_TRUE(showsMessage(9)) << test.screenRow(24);
  EXPECT_EQ(program().copies[0].formType, FORM_RESIDENT);
}

TEST_F(FormsStatusTest, AMarkOutsideTheAllowedOnesIsRefused) {
  attach(OTHER_STATE, 0, OTHER_STATE_LINE);
  typeMarks("x");
  // A refused mark does not end the list. It waits for another key, finds the queue empty and
  // throws.
  EXPECT_THROW(runStatusScreen(program()), platform::KeyQueueExhausted);
  EXPECT_TRUE(showsMessage(2)) << test.screenRow(24);

  // The cursor stays on the refused mark; typed over with d, the mark is stored upper case.
  program().ui.allowedMarks = STATUS_MARKS;
  FormsList list;
  press({'x', 'd', keys::ESC});
  // showFormsList only collects marks, so the D on the main form brings no deletion and no message
  // 9 here.
  EXPECT_EQ(showFormsList(program(), FORMS_STATUS_PAGE, list), keys::ESC);
  EXPECT_EQ(list.formListMarks[0], 'D');
  EXPECT_EQ(cell(6, 4), 'D');  // shown as stored at once
  EXPECT_EQ(list.formListMarks[1], '_');
  EXPECT_EQ(program().copies.lastCopyIndex, 1);
}

TEST_F(FormsStatusTest, TheListPagesByFourteenRows) {
  program().formTypes[OTHER_STATE].maxCopies = 30;
  // Nineteen copies and the main form make 20 entries: 0 to 13 on the first page and 14 to 19 on
  // the second, which ends six rows down.
  for (int i = 1; i < 20; ++i)
    name(attach(OTHER_STATE, 0, OTHER_STATE_LINE), "COPY " + std::to_string(i));
  press({keys::PGDN, keys::ESC});
  EXPECT_EQ(runStatusScreen(program()), -2);
  EXPECT_EQ(note(), std::string(25, ' '));
  EXPECT_NE(test.screenRow(FIRST_LIST_ROW).find("COPY 14"), std::string::npos);
  EXPECT_NE(test.screenRow(FIRST_LIST_ROW + 5).find("COPY 19"), std::string::npos);
  // The rows below the last entry must be blanked, or entries of the first page would still show
  // there.
  EXPECT_EQ(test.screenRow(FIRST_LIST_ROW + 6).substr(0, 8), "        ");

  press({keys::PGDN, keys::PGUP, keys::ESC});
  EXPECT_EQ(runStatusScreen(program()), -2);
  EXPECT_EQ(note(), "Continued on next page...");
  EXPECT_NE(test.screenRow(FIRST_LIST_ROW).find("RESIDENT FIXTURE"), std::string::npos);
}

TEST_F(FormsStatusTest, MarksTypedOnOnePageSurvivePaging) {
  program().formTypes[OTHER_STATE].maxCopies = 30;
  int last = 0;
  for (int i = 1; i < 16; ++i) last = attach(OTHER_STATE, 0, OTHER_STATE_LINE);
  // The second page begins at entry 14, so the y marks copy 14. Going back and forth redraws both
  // pages before F2 reads the marks.
  press({keys::PGDN, 'y', keys::PGUP, keys::PGDN, keys::F2});
  EXPECT_EQ(runStatusScreen(program()), 14);
  EXPECT_EQ(last, 15);
}

TEST_F(FormsStatusTest, ThePrintSelectionShowsTheReturnName) {
  std::string("MYRETURN").copy(program().returnName.data(), 8);
  program().ui.allowedMarks = "Yy_ ";
  FormsList list;
  press({'y', keys::F10});
  // The allowed marks are set by hand because the list is called directly. The y is accepted in
  // lower case and stored as Y.
  EXPECT_EQ(showFormsList(program(), PRINT_SELECTION_PAGE, list), keys::F10);
  EXPECT_EQ(test.screenRow(3).substr(14, 8), "MYRETURN");
  EXPECT_EQ(list.formListMarks[0], 'Y');
  EXPECT_EQ(test.screenRow(1).find("SELECT THE FORMS TO PRINT"), 29u);
}

TEST_F(FormsStatusTest, F8DeletesFromTheFormEntryScreenAndTheLineLosesItsMark) {
  attach(OTHER_STATE, 0, OTHER_STATE_LINE);
  runUntilKeysRunOut();
  // The star has to be seen first, or the blank checked after the deletion would prove nothing.
  ASSERT_EQ(cell(screenRowOf(OTHER_STATE_LINE), MARK_COLUMN), '*');

  // F8 opens the list over the entry screen, Tab passes the main form, d marks the copy and F2
  // carries it out. Control then returns to the form's first page, which waits until the keys run
  // out.
  press({keys::F8, keys::TAB, 'd', keys::F2});
  runUntilKeysRunOut();
  EXPECT_EQ(program().copies.lastCopyIndex, 0);
  EXPECT_EQ(program().formTypes[OTHER_STATE].copyCount, 0);
  EXPECT_EQ(mainStatus(OTHER_STATE_LINE), 0);
  EXPECT_EQ(cell(screenRowOf(OTHER_STATE_LINE), MARK_COLUMN), ' ');
  EXPECT_TRUE(rowShows(3, "MAIN PAGE ONE"));
}

}  // namespace
}  // namespace nytax
