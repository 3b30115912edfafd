/*
 * Checks where bindFieldStorage points the fields: those of the statement into the paged area,
 * those of the two main forms into the resident area, and none at all for types without a layout.
 */
#include "forms/field_storage.h"

#include <gtest/gtest.h>

#include "support/test_program.h"

namespace nytax {
namespace {

TEST(FieldStorageTest, StatementPagesShareTheirHeaderRowsAndKeepTheAmountsTogether) {
  testing::TestProgram test;
  Program& program = test.program();
  bindFieldStorage(program, FORM_STATEMENT);
  const auto& fields = program.screens.formFields;
  uint8_t* paged = program.data.paged.data();
  for (int page = 0; page < 3; ++page) {
    SCOPED_TRACE(page);
    EXPECT_EQ(fields[33 * page].storage, paged);
    EXPECT_EQ(fields[33 * page + 1].storage, paged + 1658);
    EXPECT_EQ(fields[33 * page + 2].storage, paged + 41);
    for (int k = 0; k < 15; ++k) {
      const int line = 15 * page + k;
      EXPECT_EQ(fields[33 * page + 3 + 2 * k].storage, paged + 82 + 31 * line);
      EXPECT_EQ(fields[33 * page + 4 + 2 * k].storage, paged + 1478 + 4 * line);
    }
  }
}

TEST(FieldStorageTest, BothMainFormsBindIntoTheResidentArea) {
  testing::TestProgram test;
  Program& program = test.program();
  for (int mainForm : {FORM_RESIDENT, FORM_NONRESIDENT}) {
    SCOPED_TRACE(mainForm);
    bindFieldStorage(program, mainForm);
    EXPECT_EQ(program.screens.formFields[2].storage, program.data.resident.data() + 94);
    EXPECT_EQ(program.screens.formFields[18].storage, program.data.resident.data() + 350);
  }
  // Runs after the loop, so it checks the nonresident form, the last one bound.
  EXPECT_EQ(program.screens.formFields[134].storage, program.data.resident.data() + 774);
}

TEST(FieldStorageTest, TypesWithoutALayoutBindNothing) {
  testing::TestProgram test;
  Program& program = test.program();
  uint8_t own = 0;
  // A pointer of the test's own in field 0 shows both an overwrite and a clearing.
  program.screens.formFields[0].storage = &own;
  bindFieldStorage(program, FORM_MAIN_SCREEN);
  bindFieldStorage(program, 14);
  EXPECT_EQ(program.screens.formFields[0].storage, &own);
  EXPECT_EQ(program.screens.formFields[1].storage, nullptr);
}

}  // namespace
}  // namespace nytax
