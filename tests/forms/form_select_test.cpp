/*
 * Checks what switching between form types does to the current pointers, the data areas and the
 * screen tables. Supporting types share one paged area: selecting one saves the bytes of the type
 * now in it to that type's place in the paging block, then copies in its own. The main forms use
 * the resident area and the main screen has no data, so neither causes a swap. The last tests load
 * screen files and then delete them, to show which tables are still in memory.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "forms/screen_definition.h"
#include "support/form_store_fixture.h"
#include "support/screen_file_builder.h"
#include "support/test_program.h"

namespace nytax {
namespace {

using testing::ScreenFileBuilder;

class FormSelectTest : public ::testing::Test {
 protected:
  void SetUp() override { testing::planFormMemory(program()); }
  Program& program() { return test_.program(); }
  // Start of a type's own bytes in the paging block, where they wait while another type occupies
  // the paged area.
  uint8_t* saveArea(int formType) {
    return program().data.pagingBlock.data() + program().formTypes[formType].pagedData;
  }
  bool allBytes(const uint8_t* bytes, int count, uint8_t value) {
    return std::all_of(bytes, bytes + count, [value](uint8_t b) { return b == value; });
  }

  testing::TestProgram test_;
};

TEST_F(FormSelectTest, TheFirstPagedTypeTakesTheAreaAsItIsAndTheNextSwapsIt) {
  auto& paged = program().data.paged;
  // Three fill values tell whose bytes are where: 0xAA for the area before use, 0x33 and 0x44 for
  // the saved bytes of types 3 and 4.
  paged.fill(0xAA);
  std::fill_n(saveArea(3), 170, 0x33);
  std::fill_n(saveArea(4), 512, 0x44);

  selectFormType(program(), 3);
  EXPECT_EQ(program().screens.pagedType, 3);
  // No type held the area yet, so there is nothing to save, and the saved 0x33 bytes are not
  // copied in either: what the area holds simply becomes type 3's data.
  EXPECT_TRUE(allBytes(paged.data(), PAGED_AREA_SIZE, 0xAA));
  EXPECT_TRUE(allBytes(saveArea(3), 170, 0x33));
  EXPECT_EQ(program().screens.currentData, paged.data());
  EXPECT_EQ(program().screens.currentDataSize, 170);

  // A change made in the area reaches type 3's save area only at the next swap.
  std::fill_n(paged.data(), 170, 0x5A);
  selectFormType(program(), 4);
  EXPECT_EQ(program().screens.pagedType, 4);
  EXPECT_TRUE(allBytes(saveArea(3), 170, 0x5A));
  EXPECT_TRUE(allBytes(paged.data(), 512, 0x44));

  selectFormType(program(), 3);
  EXPECT_TRUE(allBytes(paged.data(), 170, 0x5A));
  EXPECT_TRUE(allBytes(saveArea(4), 512, 0x44));
}

TEST_F(FormSelectTest, MainFormsUseTheResidentAreaAndNeverTouchThePagedOne) {
  selectFormType(program(), 3);
  program().data.paged.fill(0x77);
  for (int mainForm : {FORM_RESIDENT, FORM_NONRESIDENT}) {
    SCOPED_TRACE(mainForm);
    selectFormType(program(), mainForm);
    const ScreenTables& tables = program().screens;
    EXPECT_EQ(tables.pagedType, 3);
    EXPECT_TRUE(allBytes(program().data.paged.data(), PAGED_AREA_SIZE, 0x77));
    EXPECT_EQ(tables.currentData, program().data.resident.data());
    EXPECT_EQ(tables.currentDataSize, 902);
    // Both main forms use status array 1, whichever of them is selected.
    EXPECT_EQ(tables.currentFieldStatus, program().data.fieldStatus[1].data());
    EXPECT_EQ(tables.currentFields, program().screens.formFields.data());
  }
}

TEST_F(FormSelectTest, EachSupportingTypeHasItsOwnStatusArrayAndValues) {
  selectFormType(program(), 2);
  uint8_t* twoStatus = program().screens.currentFieldStatus;
  // Rows are 4 bytes, so row 5 starts at byte 20. Types 2 and 12 get different values at this same
  // offset, which shows that each receives its own back.
  program().data.paged[20] = 5;  // row 5 of type 2
  selectFormType(program(), 12);
  EXPECT_NE(program().screens.currentFieldStatus, twoStatus);
  EXPECT_EQ(program().screens.currentFieldStatus, program().data.fieldStatus[12].data());
  program().data.paged[20] = 12;
  selectFormType(program(), 2);
  EXPECT_EQ(program().screens.currentFieldStatus, program().data.fieldStatus[2].data());
  EXPECT_EQ(program().data.paged[20], 5);
  selectFormType(program(), 12);
  EXPECT_EQ(program().data.paged[20], 12);
}

TEST_F(FormSelectTest, TheMainScreenLeavesTheDataAreaAsItWas) {
  selectFormType(program(), 9);
  selectFormType(program(), FORM_MAIN_SCREEN);
  const ScreenTables& tables = program().screens;
  EXPECT_EQ(tables.currentData, program().data.paged.data());
  // Only the fields, texts and status array switch to the menu's; type 9 remains the one in the
  // paged area.
  EXPECT_EQ(tables.pagedType, 9);
  EXPECT_EQ(tables.currentFields, program().screens.menuFields.data());
  EXPECT_EQ(tables.currentTexts, program().screens.menuTexts.data());
  EXPECT_EQ(tables.currentFieldStatus, program().data.fieldStatus[0].data());
}

TEST_F(FormSelectTest, TheMainScreenIsReadOnceAndStays) {
  test_.writeFile("NYSCREEN.S89", ScreenFileBuilder().text(1, 1, 0, "MENU").fields(2).bytes());
  ASSERT_TRUE(loadScreenDefinition(program(), FORM_MAIN_SCREEN));
  EXPECT_EQ(program().formTypes[FORM_MAIN_SCREEN].copyCount, 1);
  // With the file gone, the second load can only succeed from the tables in memory.
  std::filesystem::remove(test_.folder() / "NYSCREEN.S89");
  EXPECT_TRUE(loadScreenDefinition(program(), FORM_MAIN_SCREEN));
  EXPECT_EQ(program().screens.screenTablesType, 0);
}

TEST_F(FormSelectTest, AFormWhoseFileIsMissingLeavesTheResidentTablesInPlace) {
  testing::nameFormType(program(), FORM_RESIDENT, "IT201", "Resident return", 1);
  testing::nameFormType(program(), 5, "NYC", "City earnings", 2);
  test_.writeFile("IT201.S89", ScreenFileBuilder().text(1, 1, 0, "IT-201").fields(4).bytes());
  ASSERT_TRUE(loadScreenDefinition(program(), FORM_RESIDENT));
  EXPECT_EQ(program().formTypes[FORM_RESIDENT].copyCount, 1);

  // NYC.S89 was not written, so this load fails, and it must do so before it touches the tables of
  // the resident form.
  EXPECT_FALSE(loadScreenDefinition(program(), 5));
  EXPECT_EQ(program().screens.screenTablesType, FORM_RESIDENT);
  EXPECT_STREQ(program().screens.formTexts[0].text, "IT-201");
  std::filesystem::remove(test_.folder() / "IT201.S89");
  EXPECT_TRUE(loadScreenDefinition(program(), FORM_RESIDENT));
  EXPECT_EQ(program().screens.formFields[1].storage, program().data.resident.data() + 52);
}

}  // namespace
}  // namespace nytax
