// The supporting state forms priming creates for the values it brings: the form a value
// belongs on and, when the return has none, the form that form is attached to.
#include <gtest/gtest.h>

#include <string>

#include "prime_fixture.h"
#include "support/case_name.h"

namespace nytax {
namespace {

using testing::CREDITS_FORM;
using testing::FederalFileBuilder;
using testing::MAIN_LINE_FORM;
using testing::MINIMUM_TAX_FORM;
using testing::OTHER_STATE_FORM;
using testing::PrimeFixture;

// Federal form 14, fields 24 to 31 but 27: the minimum-tax preference items.
FederalFileBuilder preferenceItems() {
  FederalFileBuilder file;
  file.form(14).amount(24, 100).amount(25, 200).amount(26, 300).amount(28, 400);
  file.amount(29, 500).amount(30, 600).amount(31, 700);
  return file;
}

struct ChainCase {
  const char* name;
  int mainType;
  int parentType;  // the form the minimum-tax form hangs on
  int mainLine;    // the main-form line that form supports
};

class PrimeChainTest : public ::testing::TestWithParam<ChainCase> {};

TEST_P(PrimeChainTest, MinimumTaxItemsCreateTheFormAndItsParent) {
  const ChainCase& c = GetParam();
  PrimeFixture f(c.mainType);
  ASSERT_EQ(f.prime("PREF", preferenceItems()), 1);
  Program& program = f.program();

  ASSERT_EQ(program.copies.lastCopyIndex, 2);
  const FormCopy& parent = program.copies[1];
  EXPECT_EQ(parent.formType, c.parentType);
  EXPECT_EQ(parent.copyNumber, 1);
  EXPECT_EQ(parent.parentType, c.mainType);
  EXPECT_EQ(parent.parentCopyNumber, 1);
  EXPECT_EQ(parent.parentField, c.mainLine);
  EXPECT_EQ(parent.secondParentField, c.mainLine);
  EXPECT_EQ(parent.depth, 1);
  EXPECT_EQ(parent.firstChild, 2);
  EXPECT_EQ(parent.nextCopy, 1);
  const FormCopy& form3 = program.copies[2];
  EXPECT_EQ(form3.formType, MINIMUM_TAX_FORM);
  EXPECT_EQ(form3.copyNumber, 1);
  EXPECT_EQ(form3.parentType, c.parentType);
  EXPECT_EQ(form3.parentField, 10);
  EXPECT_EQ(form3.secondParentField, 10);
  EXPECT_EQ(form3.depth, 2);
  EXPECT_EQ(form3.firstChild, -1);
  EXPECT_EQ(form3.prevSibling, -1);
  EXPECT_EQ(form3.nextSibling, -1);
  EXPECT_EQ(form3.workOffset, -1);
  EXPECT_EQ(program.copies[0].firstChild, 1);

  // The lines lead to the copies attached to them.
  EXPECT_EQ(program.data.fieldStatus[FORM_RESIDENT][c.mainLine], 1);
  EXPECT_EQ(program.data.fieldStatus[c.parentType][10], 2);
  for (const int type : {c.parentType, MINIMUM_TAX_FORM}) {
    const FormType& t = program.formTypes[type];
    EXPECT_EQ(t.copyCount, 1) << "type " << type;
    EXPECT_EQ(t.firstCopy, type == MINIMUM_TAX_FORM ? 2 : 1) << "type " << type;
    EXPECT_EQ(t.lastCopy, t.firstCopy) << "type " << type;
  }

  int row = 2;
  for (const Money item : {100, 200, 300, 400, 500, 600, 700}) {
    EXPECT_EQ(f.amount(MINIMUM_TAX_FORM, row), item) << "row " << row;
    EXPECT_EQ(f.amount(MINIMUM_TAX_FORM, row + 1), 0) << "row " << row + 1;
    row += 2;
  }
  // The new form was computed with the return.
  EXPECT_EQ(f.amount(MINIMUM_TAX_FORM, 16), 2800);
}

INSTANTIATE_TEST_SUITE_P(Cases, PrimeChainTest,
                         ::testing::Values(ChainCase{"Resident", FORM_RESIDENT, 2, 86},
                                           ChainCase{"Nonresident", FORM_NONRESIDENT, 12, 104}),
                         testing::CaseName());

TEST(PrimeCopiesTest, AnExistingParentGetsTheNewFormAfterItsOtherChildren) {
  PrimeFixture f;
  Program& program = f.program();
  // An other-state credit form hangs on line 0 of form 2, which is created with it.
  ASSERT_TRUE(primeCreateCopy(program, OTHER_STATE_FORM));
  ASSERT_EQ(program.copies.lastCopyIndex, 2);
  ASSERT_EQ(program.copies[2].formType, OTHER_STATE_FORM);
  ASSERT_EQ(program.copies[1].firstChild, 2);

  ASSERT_EQ(f.prime("PREF", preferenceItems()), 1);
  ASSERT_EQ(program.copies.lastCopyIndex, 3);
  EXPECT_EQ(program.copies[3].formType, MINIMUM_TAX_FORM);
  EXPECT_EQ(program.formTypes[2].copyCount, 1);
  EXPECT_EQ(program.copies[1].firstChild, 2);
  EXPECT_EQ(program.copies[2].nextSibling, 3);
  EXPECT_EQ(program.copies[3].prevSibling, 2);
  EXPECT_EQ(program.data.fieldStatus[2][0], 2);
  EXPECT_EQ(program.data.fieldStatus[2][10], 3);
  EXPECT_EQ(f.amount(MINIMUM_TAX_FORM, 14), 700);
}

struct FullTableCase {
  const char* name;
  int fillerForm;  // the form whose copies fill the table
  int usedCopies;  // the table's last index once filled
};

class PrimeFullTableTest : public ::testing::TestWithParam<FullTableCase> {};

// The minimum-tax form and, when missing, its parent must both fit; otherwise neither is
// created, the message is shown once and the other values still come.
TEST_P(PrimeFullTableTest, NoRoomForTheFormsChainCreatesNothing) {
  const FullTableCase& c = GetParam();
  PrimeFixture f;
  Program& program = f.program();
  while (program.copies.lastCopyIndex < c.usedCopies) {
    ASSERT_TRUE(primeCreateCopy(program, c.fillerForm));
  }
  const int parentCopies = program.formTypes[CREDITS_FORM].copyCount;
  EXPECT_FALSE(primeCreateCopy(program, MINIMUM_TAX_FORM));
  EXPECT_TRUE(f.showsMessage(16));
  // Priming says it once however many values the form would have received.
  const int bellsBefore = f.test().console().bells;
  FederalFileBuilder file = preferenceItems();
  file.form(1).amount(74, 4200);
  ASSERT_EQ(f.prime("FULL", file), 1);
  EXPECT_EQ(f.test().console().bells, bellsBefore + 1);
  EXPECT_EQ(program.copies.lastCopyIndex, c.usedCopies);
  EXPECT_EQ(program.formTypes[MINIMUM_TAX_FORM].copyCount, 0);
  EXPECT_EQ(program.formTypes[CREDITS_FORM].copyCount, parentCopies);
  EXPECT_EQ(program.data.fieldStatus[CREDITS_FORM][10], 0);
  EXPECT_EQ(f.amount(FORM_RESIDENT, 23), 4200);
}

INSTANTIATE_TEST_SUITE_P(Cases, PrimeFullTableTest,
                         ::testing::Values(FullTableCase{"TableFull", OTHER_STATE_FORM,
                                                         MAX_COPIES - 1},
                                           FullTableCase{"RoomForTheFormButNotItsParent",
                                                         MAIN_LINE_FORM, MAX_COPIES - 2}),
                         testing::CaseName());

TEST(PrimeCopiesTest, AnOverriddenLineKeepsItsOverrideWhenAFormIsAttached) {
  PrimeFixture f;
  Program& program = f.program();
  program.data.fieldStatus[FORM_RESIDENT][86] = STATUS_OVERRIDE;
  ASSERT_TRUE(primeCreateCopy(program, CREDITS_FORM));
  EXPECT_EQ(program.data.fieldStatus[FORM_RESIDENT][86], STATUS_OVERRIDE | 1);
}

TEST(PrimeCopiesTest, FormsWithoutAParentInTheChainAreNotCreated) {
  const struct {
    int mainType;
    int formType;
  } cases[] = {{FORM_RESIDENT, 7},
               {FORM_RESIDENT, 12},
               {FORM_RESIDENT, 13},
               {FORM_NONRESIDENT, 2},
               {FORM_NONRESIDENT, 4}};
  for (const auto& c : cases) {
    PrimeFixture f(c.mainType);
    EXPECT_FALSE(primeCreateCopy(f.program(), c.formType)) << c.mainType << ":" << c.formType;
    EXPECT_EQ(f.program().copies.lastCopyIndex, 0) << c.mainType << ":" << c.formType;
    EXPECT_EQ(f.program().formTypes[c.formType].copyCount, 0) << c.mainType << ":" << c.formType;
  }
}

}  // namespace
}  // namespace nytax
