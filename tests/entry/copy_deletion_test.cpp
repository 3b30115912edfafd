/*
 * Attaches small supporting forms to a new main form, deletes one of them and checks what the rest
 * of the return looks like. deleteCopy has to mend the chain of copies of one type, the parent and
 * sibling links, the marks on the parent's lines and the results carried per copy number. It
 * empties table entries without moving others, so indices taken from attach stay good until
 * compactCopyTable shifts the survivors down. Expected numbers are table indices, with the main
 * form at 0 and attached copies from 1 in the order they were made.
 */
#include "entry/copy_deletion.h"

#include <gtest/gtest.h>

#include "entry_fixture.h"
#include "forms/form_copies.h"
#include "session/supporting_copy.h"
#include "support/case_name.h"

namespace nytax {
namespace {

using testing::CITY_EARNINGS;
using testing::OTHER_STATE;
using testing::OTHER_STATE_LINE;
using testing::PLAIN_LINE;

// Field rows of the supporting fixture forms: a value, then a line supported by form 9.
constexpr int VALUE_LINE = 0;
constexpr int SUPPORTED_LINE = 1;

class CopyDeletionTest : public testing::EntryTest {
 protected:
  void SetUp() override { startMainForm(); }

  // A new copy of `type` attached to line `row` of copy `parent`.
  int attach(int type, int parent, int row) {
    // An earlier attach or setValue may have left another copy of the parent's type in memory, so
    // the parent is brought back before anything is attached to it.
    makeResident(parent);
    const int copy = createSupportingCopy(program(), type, parent, row);
    // Index 0 belongs to the main form, so a new copy must get a higher one.
    EXPECT_GT(copy, 0) << "type " << type;
    return copy;
  }
  // The type's field descriptions are loaded before its data is switched to the copy. A failed
  // ASSERT leaves only this helper; the caller runs on, though the test is still reported as
  // failed.
  void makeResident(int copy) {
    const int type = program().copies[copy].formType;
    ASSERT_TRUE(loadScreenDefinition(program(), type));
    ASSERT_TRUE(switchResidentCopy(program(), type, copy));
  }
  // formFields describes the form loaded last, so `row` means a line of this copy only after
  // makeResident.
  void setValue(int copy, int row, int32_t value) {
    makeResident(copy);
    writeFieldLong(program().screens.formFields[row], value);
  }
  int32_t valueOf(int copy, int row) {
    makeResident(copy);
    return readFieldLong(program().screens.formFields[row]);
  }
  FormCopy& copy(int index) { return program().copies[index]; }
  FormType& type(int t) { return program().formTypes[t]; }
};

// The indices are deleted 1, kept 2, child 3 and city 4. Deleting copy 1 must take copy 3 with it,
// although both have the same type as the surviving copy 2.
TEST_F(CopyDeletionTest, SupportingCopiesGoFirstAndTheParentLineIsCleared) {
  const int deleted = attach(OTHER_STATE, 0, OTHER_STATE_LINE);
  const int kept = attach(OTHER_STATE, 0, OTHER_STATE_LINE);
  const int child = attach(OTHER_STATE, deleted, SUPPORTED_LINE);
  const int city = attach(CITY_EARNINGS, 0, PLAIN_LINE);
  setValue(kept, VALUE_LINE, 4242);
  setValue(child, VALUE_LINE, 777);
  setValue(0, OTHER_STATE_LINE, 12345);

  deleteCopy(program(), deleted);

  // Form type 0 marks an empty entry. The table is not compacted here, so the indices held above
  // can still be used.
  EXPECT_EQ(copy(deleted).formType, 0);
  EXPECT_EQ(copy(child).formType, 0);
  EXPECT_EQ(type(OTHER_STATE).copyCount, 1);
  EXPECT_EQ(type(OTHER_STATE).firstCopy, kept);
  EXPECT_EQ(type(OTHER_STATE).lastCopy, kept);
  // The survivor moves from copy number 2 to 1, and as the end of its chain it points to itself.
  EXPECT_EQ(copy(kept).copyNumber, 1);
  EXPECT_EQ(copy(kept).nextCopy, kept);
  EXPECT_EQ(copy(0).firstChild, kept);
  // No sibling is written as -1, because 0 is the index of the main form.
  EXPECT_EQ(copy(kept).prevSibling, -1);
  EXPECT_EQ(copy(kept).nextSibling, city);
  // The line drops from 12345 to 0 and loses its mark even though `kept` is still attached to it.
  // Compaction sets the mark again, as the next test shows.
  EXPECT_EQ(valueOf(0, OTHER_STATE_LINE), 0);
  EXPECT_EQ(mainStatus(OTHER_STATE_LINE), 0);
  EXPECT_EQ(mainStatus(PLAIN_LINE), city) << "another line keeps its mark";
  EXPECT_EQ(valueOf(kept, VALUE_LINE), 4242);
}

TEST_F(CopyDeletionTest, CompactionClosesTheGapsAndMarksTheParentLinesAgain) {
  const int deleted = attach(OTHER_STATE, 0, OTHER_STATE_LINE);
  const int kept = attach(OTHER_STATE, 0, OTHER_STATE_LINE);
  attach(OTHER_STATE, deleted, SUPPORTED_LINE);
  const int city = attach(CITY_EARNINGS, 0, PLAIN_LINE);
  const int cityChild = attach(OTHER_STATE, city, SUPPORTED_LINE);
  setValue(kept, VALUE_LINE, 4242);
  setValue(cityChild, VALUE_LINE, 99);
  // An override mark on a supported line does not survive the rebuilt marks.
  program().data.fieldStatus[FORM_RESIDENT][PLAIN_LINE] |= STATUS_OVERRIDE;

  deleteCopy(program(), deleted);
  compactCopyTable(program());

  // Entries 0 (main), 2 (kept), 4 (city) and 5 (its child) remain, now at 0 to 3.
  ASSERT_EQ(program().copies.lastCopyIndex, 3);
  // Old entries 2, 4 and 5 are now 1, 2 and 3, and the entry after them is empty.
  EXPECT_EQ(copy(1).formType, OTHER_STATE);
  EXPECT_EQ(copy(2).formType, CITY_EARNINGS);
  EXPECT_EQ(copy(3).formType, OTHER_STATE);
  EXPECT_EQ(copy(4).formType, 0);
  EXPECT_EQ(type(OTHER_STATE).firstCopy, 1);
  // The form 9 chain runs from 1 to 3, passing over entry 2, which is the city form. Links are
  // indices, so each had to be translated along with the entry it names.
  EXPECT_EQ(copy(1).nextCopy, 3);
  EXPECT_EQ(copy(3).nextCopy, 3);
  EXPECT_EQ(copy(3).copyNumber, 2);
  EXPECT_EQ(type(OTHER_STATE).lastCopy, 3);
  EXPECT_EQ(type(CITY_EARNINGS).firstCopy, 2);
  EXPECT_EQ(copy(2).nextCopy, 2);
  EXPECT_EQ(copy(0).firstChild, 1);
  EXPECT_EQ(copy(1).nextSibling, 2);
  EXPECT_EQ(copy(2).prevSibling, 1);
  EXPECT_EQ(copy(2).firstChild, 3);

  EXPECT_EQ(mainStatus(OTHER_STATE_LINE), 1);
  EXPECT_EQ(mainStatus(PLAIN_LINE), 2);
  // fieldStatus is kept by form type and not by copy, so the city copy must be resident before its
  // marks are read.
  makeResident(2);
  EXPECT_EQ(program().data.fieldStatus[CITY_EARNINGS][SUPPORTED_LINE], 3);
  EXPECT_EQ(valueOf(1, VALUE_LINE), 4242);
  EXPECT_EQ(valueOf(3, VALUE_LINE), 99);
}

// The numbers are table indices, which equal the copy numbers before the deletion because the
// three copies are the first ones attached.
struct ChainCase {
  const char* name;
  int deleted;  // 1, 2 or 3: the copy of a chain of three to delete
  int first;
  int last;
  int nextOfFirst;
};

class ChainOfThree : public CopyDeletionTest, public ::testing::WithParamInterface<ChainCase> {};

// For the middle case, deleting 2 makes copy 1 point to 3, and copy 3 takes copy number 2. All
// three hang on one line, so sibling order matches chain order.
TEST_P(ChainOfThree, TheChainClosesAndLaterCopiesMoveUpANumber) {
  const ChainCase c = GetParam();
  for (int i = 0; i < 3; ++i) attach(OTHER_STATE, 0, OTHER_STATE_LINE);
  deleteCopy(program(), c.deleted);
  EXPECT_EQ(type(OTHER_STATE).copyCount, 2);
  EXPECT_EQ(type(OTHER_STATE).firstCopy, c.first);
  EXPECT_EQ(type(OTHER_STATE).lastCopy, c.last);
  EXPECT_EQ(copy(c.first).nextCopy, c.nextOfFirst);
  EXPECT_EQ(copy(c.last).nextCopy, c.last) << "the chain's end points to itself";
  EXPECT_EQ(copy(c.first).copyNumber, 1);
  EXPECT_EQ(copy(c.last).copyNumber, 2);
  EXPECT_EQ(copy(c.first).nextSibling, c.last);
  EXPECT_EQ(copy(c.last).prevSibling, c.first);
  EXPECT_EQ(copy(c.last).nextSibling, -1);
}

INSTANTIATE_TEST_SUITE_P(Deleting, ChainOfThree,
                         ::testing::Values(ChainCase{"TheFirst", 1, 2, 3, 3},
                                           ChainCase{"TheSecond", 2, 1, 3, 3},
                                           ChainCase{"TheLast", 3, 1, 2, 2}),
                         testing::CaseName());

// An emptied type goes back to 0 for both ends of its chain, while the parent's child link goes
// back to -1. lastCopyIndex is an index and not a count, so 0 means the main form alone.
TEST_F(CopyDeletionTest, TheOnlyCopyLeavesAnEmptyChain) {
  const int only = attach(OTHER_STATE, 0, OTHER_STATE_LINE);
  deleteCopy(program(), only);
  EXPECT_EQ(type(OTHER_STATE).copyCount, 0);
  EXPECT_EQ(type(OTHER_STATE).firstCopy, 0);
  EXPECT_EQ(type(OTHER_STATE).lastCopy, 0);
  EXPECT_EQ(copy(0).firstChild, -1);
  compactCopyTable(program());
  EXPECT_EQ(program().copies.lastCopyIndex, 0);
}

constexpr int YONKERS_EARNINGS = 6;

// Forms 5 and 6 carry their results per copy number.
class EarningsCopies : public CopyDeletionTest, public ::testing::WithParamInterface<int> {
 protected:
  // Runs before SetUp opens the main form. Its second field supports form 9, so SUPPORTED_LINE
  // means the same on both earnings forms.
  EarningsCopies() {
    testing::nameFormType(program(), YONKERS_EARNINGS, "YONK6", "YONKERS FIXTURE", 2);
    testing::FieldRecord value;
    value.row = 5;
    value.kind = 'B';
    value.width = 1;
    testing::FieldRecord supported = value;
    supported.row = 6;
    supported.supportType = OTHER_STATE;
    test.writeFile("YONK6.S89", testing::ScreenFileBuilder()
                                    .page(1)
                                    .text(3, 5, 0, "YONKERS PAGE")
                                    .field(value)
                                    .field(supported)
                                    .bytes());
  }
  // The carry block is addressed by copy number, not by table index.
  void setResult(int copyNumber, char code, Money tax) {
    CarryBlock& carry = program().carry;
    if (GetParam() == CITY_EARNINGS) {
      carry.setCityEarningsCode(copyNumber, code);
      carry.setCityEarningsTax(copyNumber, tax);
    } else {
      carry.setYonkersEarningsCode(copyNumber, code);
      carry.setYonkersEarningsTax(copyNumber, tax);
    }
  }
  char codeOf(int copyNumber) {
    const CarryBlock& carry = program().carry;
    return GetParam() == CITY_EARNINGS ? carry.cityEarningsCode(copyNumber)
                                       : carry.yonkersEarningsCode(copyNumber);
  }
  Money taxOf(int copyNumber) {
    const CarryBlock& carry = program().carry;
    return GetParam() == CITY_EARNINGS ? carry.cityEarningsTax(copyNumber)
                                       : carry.yonkersEarningsTax(copyNumber);
  }
};

// The second copy starts as number 2 with 'B' and 2222. Once the first is gone it is number 1, so
// its results must move to slot 1, over 'A' and 1111, and its child must name parent number 1.
TEST_P(EarningsCopies, ResultsAndChildrenFollowTheRenumberedCopy) {
  const int earnings = GetParam();
  const int first = attach(earnings, 0, PLAIN_LINE);
  const int second = attach(earnings, 0, PLAIN_LINE);
  const int child = attach(OTHER_STATE, second, SUPPORTED_LINE);
  setResult(1, 'A', 1111);
  setResult(2, 'B', 2222);
  ASSERT_EQ(copy(child).parentCopyNumber, 2);

  deleteCopy(program(), first);

  EXPECT_EQ(copy(second).copyNumber, 1);
  EXPECT_EQ(codeOf(1), 'B');
  EXPECT_EQ(taxOf(1), 2222);
  EXPECT_EQ(copy(child).parentCopyNumber, 1);
  // Type and copy number together must still lead back to the same table entry.
  EXPECT_EQ(nthCopyOfType(program(), earnings, copy(child).parentCopyNumber), second);
}

INSTANTIATE_TEST_SUITE_P(CityAndYonkers, EarningsCopies,
                         ::testing::Values(CITY_EARNINGS, YONKERS_EARNINGS), [](const auto& info) {
                           return info.param == CITY_EARNINGS ? "City" : "Yonkers";
                         });

}  // namespace
}  // namespace nytax
