/*
 * Checks how supporting copies are created, linked, collected for a line and chosen from a list. A
 * new copy joins two chains at once, the children of its parent and the copies of its form type,
 * and the status of the parent's line changes with it. Creation can be refused for several
 * reasons, and a refusal must leave all of this untouched. The list tests build on the same
 * creation step, then queue keys and read the rows from the screen.
 */
#include "entry/supporting_forms.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "entry_fixture.h"
#include "forms/main_screen_pages.h"
#include "session/supporting_copy.h"
#include "support/case_name.h"

namespace nytax {
namespace {

using testing::CITY_EARNINGS;
using testing::OTHER_STATE;
using testing::OTHER_STATE_LINE;
using testing::PAYMENTS;
using testing::PAYMENTS_LINE;
using testing::PLAIN_LINE;

class SupportingFormsTest : public testing::EntryTest {
 protected:
  void SetUp() override { startMainForm(); }
  // Takes the line before the parent, the reverse of createSupportingCopy, so that the parent can
  // default to the main form, copy 0.
  int create(int formType, int line, int parent = 0) {
    return createSupportingCopy(program(), formType, parent, line);
  }
  // Only the first `count` entries of the result are filled, so the rest are cut off before
  // comparing.
  std::vector<int> lineCopies(int formType, int line, int parent = 0) {
    const LineCopies found = collectLineCopies(program(), parent, formType, line);
    return {found.copies.begin(), found.copies.begin() + found.count};
  }
  FormCopy& copy(int index) { return program().copies[index]; }
  FormType& formType(int t) { return program().formTypes[t]; }
};

struct LimitCase {
  const char* name;
  std::function<void(Program&)> setUp;
  int formType;
  int message;  // 0: the copy is created
};

class CopyLimitTest : public SupportingFormsTest,
                      public ::testing::WithParamInterface<LimitCase> {};

// When two checks fail, the later one's message replaces the earlier: 20 stands over 30, 16 over 3
// and 22 over 20. Changing the order of the checks changes what the user reads.
TEST_P(CopyLimitTest, TheLastFailingCheckGivesTheMessage) {
  const LimitCase& c = GetParam();
  c.setUp(program());
  // Both counts are taken after setUp, which may itself change them: tableFull sets the last index
  // to 99 and allCopiesUsed sets the count to 5.
  const int before = program().copies.lastCopyIndex;
  const int countBefore = formType(c.formType).copyCount;
  const int created = create(c.formType, OTHER_STATE_LINE);
  if (c.message == 0) {
    EXPECT_EQ(created, before + 1);
    EXPECT_EQ(console().bells, 0);
    return;
  }
  EXPECT_EQ(created, -1);
  EXPECT_EQ(program().copies.lastCopyIndex, before);
  EXPECT_EQ(mainStatus(OTHER_STATE_LINE), 0);
  EXPECT_EQ(formType(c.formType).copyCount, countBefore);
  EXPECT_TRUE(showsMessage(c.message)) << test.screenRow(24);
  // One bell is expected even in the cases where two checks fail.
  EXPECT_EQ(console().bells, 1);
}

void tableFull(Program& p) { p.copies.lastCopyIndex = 99; }
// The depth is that of the parent. A parent at 8 still takes a copy, a parent at 9 does not.
void chainOfNine(Program& p) { p.copies[0].depth = 9; }
void noScreenFile(Program& p) { p.formTypes[OTHER_STATE].fileName = "NOPE"; }
// Work space is asked for only when the type can have several copies, so the same drive setting
// refuses OTHER_STATE but lets PAYMENTS through.
void noWorkDrive(Program& p) { p.options.workDrive = 'Q'; }
void allCopiesUsed(Program& p) { p.formTypes[OTHER_STATE].copyCount = 5; }

INSTANTIATE_TEST_SUITE_P(
    Checks, CopyLimitTest,
    ::testing::Values(
        LimitCase{"TableFull", tableFull, OTHER_STATE, 16},
        LimitCase{"DepthNine", chainOfNine, OTHER_STATE, 20},
        LimitCase{"DepthEight", [](Program& p) { p.copies[0].depth = 8; }, OTHER_STATE, 0},
        LimitCase{"NoScreenFile", noScreenFile, OTHER_STATE, 30},
        LimitCase{"NoScreenFileAndTooDeep", [](Program& p) { noScreenFile(p), chainOfNine(p); },
                  OTHER_STATE, 20},
        LimitCase{"NoWorkSpace", noWorkDrive, OTHER_STATE, 3},
        LimitCase{"SingleCopyTypeNeedsNoWorkSpace", noWorkDrive, PAYMENTS, 0},
        LimitCase{"NoWorkSpaceAndTableFull", [](Program& p) { noWorkDrive(p), tableFull(p); },
                  OTHER_STATE, 16},
        LimitCase{"AllCopiesUsed", allCopiesUsed, OTHER_STATE, 22},
        LimitCase{"AllCopiesUsedAndTooDeep", [](Program& p) { allCopiesUsed(p), chainOfNine(p); },
                  OTHER_STATE, 22}),
    testing::CaseName());

TEST_F(SupportingFormsTest, ACopyIsLinkedUnderItsParentIntoItsTypeAndOntoItsLine) {
  program().data.fieldStatus[FORM_RESIDENT][OTHER_STATE_LINE] = STATUS_OVERRIDE;
  ASSERT_EQ(create(OTHER_STATE, OTHER_STATE_LINE), 1);
  ASSERT_EQ(create(OTHER_STATE, OTHER_STATE_LINE), 2);
  ASSERT_EQ(create(PAYMENTS, PAYMENTS_LINE), 3);

  // The status holds the override flag and the number of copies together, so attaching must add to
  // the count without clearing the flag.
  EXPECT_EQ(mainStatus(OTHER_STATE_LINE), STATUS_OVERRIDE | 2);
  // One copy hangs on this line, so 3 is not a count. It equals the index that create returned for
  // the payments copy.
  EXPECT_EQ(mainStatus(PAYMENTS_LINE), 3);
  EXPECT_EQ(copy(0).firstChild, 1);
  EXPECT_EQ(copy(1).nextSibling, 2);
  EXPECT_EQ(copy(2).prevSibling, 1);
  // The sibling chain runs across form types, from the second OTHER_STATE copy on to the payments
  // copy, and ends with -1.
  EXPECT_EQ(copy(2).nextSibling, 3);
  EXPECT_EQ(copy(3).prevSibling, 2);
  EXPECT_EQ(copy(3).nextSibling, -1);

  EXPECT_EQ(formType(OTHER_STATE).copyCount, 2);
  EXPECT_EQ(formType(OTHER_STATE).firstCopy, 1);
  EXPECT_EQ(formType(OTHER_STATE).lastCopy, 2);
  EXPECT_EQ(copy(1).nextCopy, 2);
  // The chain of a type ends differently from the sibling chain: its last copy points to itself. A
  // loop that waits for -1 here would never stop.
  EXPECT_EQ(copy(2).nextCopy, 2);
  EXPECT_EQ(copy(2).copyNumber, 2);
  EXPECT_EQ(formType(PAYMENTS).firstCopy, 3);

  const FormCopy& first = copy(1);
  EXPECT_EQ(first.formType, OTHER_STATE);
  EXPECT_EQ(first.copyNumber, 1);
  EXPECT_EQ(first.parentType, FORM_RESIDENT);
  // Copy numbers count from 1 within a type, so the main form is number 1 although its index is 0.
  EXPECT_EQ(first.parentCopyNumber, 1);
  EXPECT_EQ(first.parentField, OTHER_STATE_LINE);
  // Both parent fields start out as the same line. They can differ later, and a copy is collected
  // for a line that matches the second one too.
  EXPECT_EQ(first.secondParentField, OTHER_STATE_LINE);
  EXPECT_STREQ(first.lineLabel.data(), "L4");
  EXPECT_EQ(first.depth, 1);
  EXPECT_EQ(std::string(first.copyName.data()), std::string(20, ' '));
  EXPECT_EQ(first.firstChild, -1);
  EXPECT_EQ(first.workOffset, -1);
}

// The limit belongs to the type and not to the line: two copies on two different lines already use
// it up for a third line.
TEST_F(SupportingFormsTest, TheThirdCopyOfATwoCopyTypeIsRefusedOnAnyLine) {
  ASSERT_EQ(create(CITY_EARNINGS, PAYMENTS_LINE), 1);
  ASSERT_EQ(create(CITY_EARNINGS, OTHER_STATE_LINE), 2);
  EXPECT_EQ(create(CITY_EARNINGS, PLAIN_LINE), -1);
  EXPECT_TRUE(showsMessage(22));
  EXPECT_EQ(formType(CITY_EARNINGS).copyCount, 2);
  EXPECT_EQ(mainStatus(PLAIN_LINE), 0);
}

TEST_F(SupportingFormsTest, TheLineListHoldsTheLineCopiesOfTheParentInTheirOrder) {
  create(OTHER_STATE, OTHER_STATE_LINE);
  create(OTHER_STATE, PLAIN_LINE);
  create(OTHER_STATE, OTHER_STATE_LINE);
  EXPECT_EQ(lineCopies(OTHER_STATE, OTHER_STATE_LINE), (std::vector<int>{1, 3}));
  EXPECT_EQ(lineCopies(OTHER_STATE, PLAIN_LINE), (std::vector<int>{2}));
  // Copy 2 was created on the plain line. Once its second field names the other line it joins that
  // list between 1 and 3, in chain order and not at the end.
  copy(2).secondParentField = OTHER_STATE_LINE;
  EXPECT_EQ(lineCopies(OTHER_STATE, OTHER_STATE_LINE), (std::vector<int>{1, 2, 3}));
  // The same line of another parent is another list.
  create(OTHER_STATE, OTHER_STATE_LINE, 1);
  EXPECT_EQ(lineCopies(OTHER_STATE, OTHER_STATE_LINE, 1), (std::vector<int>{4}));
  EXPECT_EQ(lineCopies(OTHER_STATE, OTHER_STATE_LINE), (std::vector<int>{1, 2, 3}));
}

TEST_F(SupportingFormsTest, AnAttachedCopyOfASingleCopyTypeOpensWithoutTheList) {
  ASSERT_EQ(create(PAYMENTS, PAYMENTS_LINE), 1);
  selectFormType(program(), FORM_RESIDENT);
  // No keys are queued, so a list waiting for input would throw. The result is the attached copy's
  // index, and no second copy is made.
  EXPECT_EQ(openSupportingForm(program(), 0, PAYMENTS_LINE), 1);
  EXPECT_EQ(program().copies.lastCopyIndex, 1);
}

class LineListTest : public SupportingFormsTest {
 protected:
  // `count` copies of form 9 on the line, named "COPY 1" ...
  void attach(int count) {
    // Raises the type's limit so that more than a page of copies fits. A test that needs a lower
    // limit has to set it after this call.
    formType(OTHER_STATE).maxCopies = 20;
    for (int n = 1; n <= count; ++n) {
      // A failed ASSERT returns from attach alone, and the calling test goes on.
      ASSERT_EQ(create(OTHER_STATE, OTHER_STATE_LINE), n);
      const std::string name = "COPY " + std::to_string(n);
      std::snprintf(copy(n).copyName.data(), copy(n).copyName.size(), "%-20s", name.c_str());
    }
  }
  int choose() { return chooseSupportingCopy(program(), OTHER_STATE, 0, OTHER_STATE_LINE); }
  // Running out of keys leaves the list on the screen as last drawn, which is what the row checks
  // then read.
  void chooseUntilKeysRunOut() { EXPECT_THROW(choose(), platform::KeyQueueExhausted); }
  std::string listRow(int r) { return test.screenRow(6 + r); }
};

TEST_F(LineListTest, PageDownNeedsMoreThanOnePageOfCopies) {
  attach(14);
  press({keys::PGDN});
  // Fourteen copies fill the page exactly, so Page Down must not bring up an empty second one.
  chooseUntilKeysRunOut();
  EXPECT_EQ(listRow(0).substr(55, 6), "COPY 1");
  EXPECT_EQ(listRow(13).substr(55, 7), "COPY 14");
}

TEST_F(LineListTest, TheFifteenthCopyStandsAloneOnTheSecondPage) {
  attach(15);
  press({keys::PGDN});
  chooseUntilKeysRunOut();
  EXPECT_EQ(listRow(0).substr(55, 7), "COPY 15");
  EXPECT_EQ(listRow(0).substr(6, 19), "OTHER STATE FIXTURE");
  // The parent's name and the line label stand on the list's first entry only.
  EXPECT_EQ(listRow(0).substr(40, 4), "    ");
  // A row without a copy shows no mark field either, so there is nothing to mark on it.
  EXPECT_EQ(listRow(1).substr(3, 1), " ");
  EXPECT_EQ(listRow(1).substr(55, 4), "    ");

  press({keys::PGUP});
  chooseUntilKeysRunOut();
  EXPECT_EQ(listRow(0).substr(40, 4), "MAIN");
}

TEST_F(LineListTest, TheFirstMarkedRowIsChosenWithPlus) {
  attach(4);
  // Two Downs reach the third row, the y marks it and moves on, and the Y marks the fourth. Plus
  // takes the first marked row, copy 3.
  press({keys::DOWN, keys::DOWN, 'y', 'Y', '+'});
  EXPECT_EQ(choose(), 3);
  // With no row marked, plus leaves the list open, and it takes Esc to end it with -1. The marks
  // of the previous call are gone by then.
  press({'+', keys::ESC});
  EXPECT_EQ(choose(), -1);
  EXPECT_EQ(console().keysLeft(), 0u);
}

TEST_F(LineListTest, InsAtTheCopyLimitKeepsTheList) {
  attach(2);
  formType(OTHER_STATE).maxCopies = 2;
  press({keys::INS, keys::F10});
  EXPECT_EQ(choose(), -1);
  // An empty queue shows that F10 was read by the list, so the refused Ins had not closed it.
  EXPECT_EQ(console().keysLeft(), 0u);
  EXPECT_EQ(program().copies.lastCopyIndex, 2);
  EXPECT_EQ(console().bells, 1);
}

TEST_F(LineListTest, ThePageIsLeftAsItWas) {
  attach(1);
  const int first = program().formTypes[FORM_MAIN_SCREEN].pageFirstField[FORM_LIST_PAGE];
  // This is a copy by value. A reference would follow any change to the descriptor, and the
  // comparison below could not fail.
  const FieldDescriptor before = menu.descriptor(first + 5);
  press({keys::ESC});
  choose();
  EXPECT_EQ(menu.descriptor(first + 5).storage, before.storage);
  EXPECT_EQ(menu.descriptor(first + 5).kind, before.kind);
}

}  // namespace
}  // namespace nytax
