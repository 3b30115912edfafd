// Deleting a supporting copy leaves no trace in the figures: after the deletion and the
// recalculation that follows it, the return is what the same return built without that copy
// computes, main form, carried values and the copy it supported alike.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "calc/recalculation.h"
#include "entry/copy_deletion.h"
#include "forms/form_catalogue.h"
#include "forms/form_copies.h"
#include "forms/form_fields.h"
#include "forms/screen_definition.h"
#include "support/case_name.h"
#include "support/return_builder.h"
#include "support/test_program.h"
#include "ui/program.h"

namespace nytax {
namespace {

using testing::TestProgram;

// Forms 3 and 9 are attached to this form in the cases below, so it is both a form to delete and a
// parent that stays.
constexpr int CREDITS = 2;
constexpr int NONRESIDENT_CREDITS = 12;

// One return on its own program, with screen files drawn from the storage layouts.
class BuiltReturn {
 public:
  // The order matters: data sizes give the offsets, the offsets give the size of the paging block,
  // and only then is the return cleared and its main form set up.
  explicit BuiltReturn(int mainForm) {
    Program& p = program();
    setBuiltInDataSizes(p.formTypes);
    // Running total of the paged types' sizes. Form 2 starts at 0, form 3 at the size of form 2,
    // and so on, so no two types overlap.
    uint32_t offset = 0;
    for (int type = 1; type <= 13; ++type) {
      FormType& form = p.formTypes[type];
      names_[type] = "F" + std::to_string(type);
      // names_ is a member whose strings are each set once, so the characters behind c_str()
      // outlast the constructor.
      form.fileName = names_[type].c_str();
      // Types 1 and 11 have a single copy and, through the `continue` below, take no room in the
      // paging block.
      form.maxCopies = static_cast<uint8_t>(type == 1 || type == 11 ? 1 : 5);
      test_.writeFile(names_[type] + ".S89", testing::layoutScreenFile(type));
      if (type == 1 || type == 11) continue;
      form.pagedData = offset;
      offset += form.dataSize;
    }
    p.data.pagingBlock.assign(offset, 0);
    clearReturn(p);
    p.options.roundToDollars = 'N';
    EXPECT_EQ(p.files().create("C:\\TEMP!.S89", p.workFile), platform::DOS_OK);
    // Entry 0 is filled in by hand. Its chain holds one copy, which points to itself, and -1
    // stands for no child and no sibling.
    p.copies[0].formType = static_cast<uint8_t>(mainForm);
    p.copies[0].copyNumber = 1;
    p.copies[0].nextCopy = 0;
    p.copies[0].firstChild = p.copies[0].prevSibling = p.copies[0].nextSibling = -1;
    p.formTypes[mainForm].copyCount = 1;
    // The screen definition is loaded before initCopyData gives the form its starting data.
    EXPECT_TRUE(loadScreenDefinition(p, mainForm));
    initCopyData(p, mainForm);
  }
  // A negative handle means that no work file is open.
  ~BuiltReturn() {
    if (program().workFile >= 0) program().files().close(program().workFile);
  }

  Program& program() { return test_.program(); }

  // Loads the parent's definition and then that of the new form, attaches the copy and gives it
  // its starting data. The index returned holds until the table is compacted.
  int attach(int formType, int parent, int parentField) {
    EXPECT_TRUE(loadScreenDefinition(program(), program().copies[parent].formType));
    EXPECT_TRUE(loadScreenDefinition(program(), formType));
    const int index = testing::attachCopy(program(), formType, parent, parentField);
    EXPECT_GT(index, 0);
    initCopyData(program(), formType);
    return index;
  }
  // These writers take a form type and no copy, so values go to the copy of that type in memory. A
  // case therefore fills its copy right after attaching it. The writer must suit the row's
  // storage: money, a short or a single character.
  void money(int formType, int row, Money value) { writeMoney(program(), formType, row, value); }
  void count(int formType, int row, int16_t value) { writeShort(program(), formType, row, value); }
  void flag(int formType, int row, char value) { writeChar(program(), formType, row, value); }

  // The figures that stay: the main form's values and marks, the carry block, and the values
  // of every copy, in table order.
  std::string figures() {
    // Joins raw bytes into one string, so two returns compare equal only if the values, marks,
    // carry block and the order of the copies all agree.
    Program& p = program();
    std::string text(p.data.resident.begin(), p.data.resident.end());
    const auto& mainStatus = p.data.fieldStatus[FORM_RESIDENT];
    text.append(mainStatus.begin(), mainStatus.end());
    text.append(p.carry.bytes.begin(), p.carry.bytes.end());
    // Starts at 1 because the main form's values were already taken from the resident area. Each
    // entry must hold a copy, so after a deletion the table is compacted before this is called.
    for (int i = 1; i <= p.copies.lastCopyIndex; ++i) {
      const int type = p.copies[i].formType;
      // Brings the copy's data into the paged area, which is read just below, so calling figures()
      // changes which copy is resident.
      EXPECT_EQ(testing::useCopy(p, i), 1);
      // The type number in front of the bytes keeps copies of different types from passing for one
      // another.
      text += "|" + std::to_string(type) + ":";
      text.append(p.data.paged.begin(), p.data.paged.begin() + p.formTypes[type].dataSize);
    }
    return text;
  }

 private:
  TestProgram test_;
  // Indexed by form type from 1 to 13; element 0 is not used.
  std::string names_[14];
};

// One copy to attach, fill and delete. parentField is a row of the parent form, and 0 is a real
// row there, as the other state credit shows.
struct DeletionCase {
  const char* name;
  int mainForm;
  int formType;
  int parentType;  // the main form, or the credits form kept in both returns
  int parentField;
  std::function<void(BuiltReturn&)> fill;  // values of the copy to delete
};

// The main form's own values, the same in both returns.
void fillMainForm(BuiltReturn& r, int mainForm) {
  // The two main forms keep their figures in different rows, so only this flag is shared.
  r.flag(mainForm, 18, '1');
  if (mainForm == FORM_RESIDENT) {
    r.money(mainForm, 23, 2500000);  // wages
    r.money(mainForm, 24, 100000);   // interest
    r.flag(mainForm, 92, 'Y');       // a city resident
  } else {
    r.money(mainForm, 28, 100000);  // interest, federal and New York columns
    r.money(mainForm, 29, 50000);
  }
}

// The credits form the copy is attached to, when it has one, with values of its own.
int keptParent(BuiltReturn& r, const DeletionCase& c) {
  // Returns entry 0 when the copy hangs on the main form itself; no credits form is then added to
  // either return.
  if (c.parentType == c.mainForm) return 0;
  const int credits = r.attach(c.parentType, 0, c.parentType == CREDITS ? 87 : 113);
  r.money(c.parentType, 7, 20000);
  r.money(c.parentType, 15, 3000);
  return credits;
}

class DeletedCopy : public ::testing::TestWithParam<DeletionCase> {};

// Builds the return twice, once without the copy and once with it, then deletes the copy and
// expects the same bytes. For the minimum tax case the credits form is entry 1 in both returns,
// the deleted copy was entry 2, and entry 1 must end as if entry 2 had never been there.
TEST_P(DeletedCopy, LeavesTheFiguresOfTheReturnBuiltWithoutIt) {
  const DeletionCase& c = GetParam();
  BuiltReturn without(c.mainForm);
  fillMainForm(without, c.mainForm);
  keptParent(without, c);
  recalculateAll(without.program());

  BuiltReturn with(c.mainForm);
  fillMainForm(with, c.mainForm);
  const int parent = keptParent(with, c);
  const int copy = with.attach(c.formType, parent, c.parentField);
  c.fill(with);
  recalculateAll(with.program());
  const std::string before = with.figures();
  // Cleared after the copy has been attached, filled and calculated, so that only the deletion can
  // set it again.
  with.program().unsavedChanges = false;
  deleteCopy(with.program(), copy);
  EXPECT_TRUE(with.program().unsavedChanges) << "a deletion is a change no save holds yet";
  // Closes the gap first, since figures() walks every entry up to the last index.
  compactCopyTable(with.program());
  recalculateAll(with.program());

  // Keeps the comparison below from passing for nothing: if the copy had not changed any figure,
  // its removal would prove nothing.
  EXPECT_NE(before, with.figures()) << "the copy left nothing to take away";
  EXPECT_EQ(with.figures(), without.figures());
}

// Each fill puts nonzero values into the new copy so that it adds something to lose. The credits
// cases delete the credits form itself, while the minimum tax and other state cases delete a form
// below credits that stay.
INSTANTIATE_TEST_SUITE_P(
    EverySupportingType, DeletedCopy,
    ::testing::Values(DeletionCase{"Credits", FORM_RESIDENT, CREDITS, FORM_RESIDENT, 87,
                                   [](BuiltReturn& r) {
                                     r.money(CREDITS, 1, 5000);
                                     r.money(CREDITS, 7, 20000);
                                     r.money(CREDITS, 8, 5000);
                                     r.money(CREDITS, 15, 3000);
                                   }},
                      DeletionCase{"MinimumTax", FORM_RESIDENT, 3, CREDITS, 10,
                                   [](BuiltReturn& r) {
                                     // Attached to row 10 of the credits form, so its effect has
                                     // to be withdrawn from that form as well as from the main
                                     // one.
                                     r.money(3, 2, 300000);
                                     r.money(3, 3, 1000000);
                                     r.money(3, 7, 300000);
                                     r.money(3, 22, 400000);
                                   }},
                      DeletionCase{"PropertyTaxCredit", FORM_RESIDENT, 4, FORM_RESIDENT, 105,
                                   [](BuiltReturn& r) {
                                     r.flag(4, 3, 'X');
                                     r.money(4, 18, 250000);
                                   }},
                      DeletionCase{"CityEarnings", FORM_RESIDENT, 5, FORM_RESIDENT, 96,
                                   [](BuiltReturn& r) {
                                     r.flag(5, 0, 'A');
                                     r.money(5, 18, 1500000);
                                   }},
                      DeletionCase{"YonkersEarnings", FORM_RESIDENT, 6, FORM_RESIDENT, 100,
                                   [](BuiltReturn& r) {
                                     r.flag(6, 0, 'B');
                                     r.money(6, 24, 2000000);
                                     r.count(6, 25, 250);
                                     r.count(6, 26, 10);
                                     r.count(6, 33, 60);
                                   }},
                      DeletionCase{"Statement", FORM_RESIDENT, FORM_STATEMENT, FORM_RESIDENT, 39,
                                   [](BuiltReturn& r) {
                                     r.money(FORM_STATEMENT, 4, 1500);
                                     r.money(FORM_STATEMENT, 6, 2500);
                                   }},
                      DeletionCase{"EstimatedPayments", FORM_RESIDENT, 8, FORM_RESIDENT, 109,
                                   [](BuiltReturn& r) {
                                     // Five rows of 10000 each, 50000 in all.
                                     for (int row = 0; row <= 4; ++row) r.money(8, row, 10000);
                                   }},
                      DeletionCase{"OtherStateCredit", FORM_RESIDENT, 9, CREDITS, 0,
                                   [](BuiltReturn& r) {
                                     r.money(9, 1, 800000);
                                     r.money(9, 3, 50000);
                                     r.money(9, 35, 50000);
                                     r.money(9, 41, 60000);
                                     r.money(9, 42, 80000);
                                   }},
                      DeletionCase{"UnderpaymentPenalty", FORM_RESIDENT, 10, FORM_RESIDENT, 116,
                                   [](BuiltReturn& r) { r.money(10, 2, 500000); }},
                      DeletionCase{"NonresidentCredits", FORM_NONRESIDENT, NONRESIDENT_CREDITS,
                                   FORM_NONRESIDENT, 113,
                                   [](BuiltReturn& r) {
                                     r.money(NONRESIDENT_CREDITS, 1, 4000);
                                     r.money(NONRESIDENT_CREDITS, 7, 10000);
                                   }},
                      DeletionCase{"DaysWorked", FORM_NONRESIDENT, 13, FORM_NONRESIDENT, 26,
                                   [](BuiltReturn& r) {
                                     // Row 0 is stored as money, while rows 1, 2 and 9 are shorts
                                     // and need count().
                                     r.money(13, 0, 2000000);
                                     r.count(13, 1, 240);
                                     r.count(13, 2, 10);
                                     r.count(13, 9, 46);
                                   }}),
    testing::CaseName());

}  // namespace
}  // namespace nytax
