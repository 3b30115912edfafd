/*
 * Checks how a form type and a row number are turned into a place in the program's data, by
 * writing through the accessors and looking at the raw bytes. The two main forms use the resident
 * area and the supporting types the paged one, so several type and row pairs name the same bytes.
 * The later tests cover text room, rows that have no place, and the status bytes that mark a field
 * to be left alone.
 */
#include "forms/form_fields.h"

#include <gtest/gtest.h>

#include <string>

#include "support/test_program.h"
#include "ui/program.h"

namespace nytax::testing {
namespace {

// The test framework builds a new fixture for each test, so every test has its own TestProgram and
// sees no values written by another.
class FormFieldsTest : public ::testing::Test {
 protected:
  Program& program() { return test_.program(); }
  uint8_t residentByte(int offset) { return program().data.resident[offset]; }
  TestProgram test_;
};

TEST_F(FormFieldsTest, MainFormRowsLiveInTheResidentArea) {
  writeMoney(program(), FORM_RESIDENT, 23, -2);  // offset 450
  EXPECT_EQ(residentByte(450), 0xFE);
  EXPECT_EQ(residentByte(453), 0xFF);
  // 11:26 shares the place of 1:23.
  EXPECT_EQ(readMoney(program(), FORM_NONRESIDENT, 26), -2);

  writeShort(program(), FORM_RESIDENT, 22, 0x0102);  // offset 354
  EXPECT_EQ(residentByte(354), 0x02);
  EXPECT_EQ(residentByte(355), 0x01);
  EXPECT_EQ(readShort(program(), FORM_NONRESIDENT, 25), 0x0102);

  // Written through one main form and read through the other: row 18 is the same place in both,
  // unlike the money and short rows above, whose numbers differ by three.
  writeChar(program(), FORM_NONRESIDENT, 18, '4');
  EXPECT_EQ(residentByte(350), '4');
  EXPECT_EQ(readChar(program(), FORM_RESIDENT, 18), '4');
}

TEST_F(FormFieldsTest, SupportingRowsLiveInThePagedArea) {
  // The low byte 0x04 comes first at 20 and the high byte 0x01 last at 23.
  writeMoney(program(), 2, 5, 0x01020304);  // offset 20
  EXPECT_EQ(program().data.paged[20], 0x04);
  EXPECT_EQ(program().data.paged[23], 0x01);
  EXPECT_EQ(readMoney(program(), 12, 5), 0x01020304);  // one layout, the area holding it
  // Rows 1 and 67 of type 7 both lead to offset 1658, so a change to either row's place has to be
  // made to both.
  writeMoney(program(), 7, 1, 99);  // the value after the 45 amounts of a statement
  EXPECT_EQ(program().data.paged[1658], 99);
  EXPECT_EQ(readMoney(program(), 7, 67), 99);
}

TEST_F(FormFieldsTest, TextsAreTerminatedAndKeptWithinTheirRoom) {
  // Eleven characters and the terminator fill the room exactly, from 94 to 105.
  writeText(program(), FORM_RESIDENT, 2, "123-45-6789");  // offset 94, room 12
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&program().data.resident[94]), 11),
            "123-45-6789");
  EXPECT_EQ(residentByte(105), 0);
  EXPECT_EQ(readText(program(), FORM_NONRESIDENT, 2), "123-45-6789");

  // The neighbouring texts keep their places.
  writeText(program(), FORM_RESIDENT, 5, "x");
  // A room of 21 holds 20 characters and the zero: the 13 letters and blanks of "See Statement"
  // plus 7 blanks are kept, and the rest is cut.
  writeText(program(), FORM_RESIDENT, 38, "See Statement       and more");  // room 21
  EXPECT_EQ(readText(program(), FORM_RESIDENT, 38), "See Statement       ");
  EXPECT_EQ(residentByte(365 + 20), 0);
  EXPECT_EQ(readText(program(), FORM_RESIDENT, 2), "123-45-6789");

  // A shorter text over a longer one must end at its own terminator, or the tail of the old text
  // would be read back.
  writeText(program(), FORM_RESIDENT, 38, "Prizes");
  EXPECT_EQ(readText(program(), FORM_RESIDENT, 38), "Prizes");
}

TEST_F(FormFieldsTest, UnterminatedTextIsReadUpToItsRoom) {
  // All 12 bytes are filled, leaving no zero to stop at. The read ends after 11 characters because
  // the last byte of the room belongs to the terminator.
  for (int i = 0; i < 12; ++i) program().data.resident[94 + i] = 'A';
  EXPECT_EQ(readText(program(), FORM_RESIDENT, 2), std::string(11, 'A'));
}

TEST_F(FormFieldsTest, RowsOutsideTheLayoutReadZeroAndWriteNothing) {
  // A full copy of the data, not a reference, so the comparisons below can detect a write to
  // either area.
  const auto before = program().data;
  writeMoney(program(), FORM_RESIDENT, 117, 5);
  writeText(program(), 8, 7, "text");
  writeChar(program(), 14, 0, 'X');
  writeShort(program(), 0, 3, 7);
  EXPECT_EQ(program().data.resident, before.resident);
  EXPECT_EQ(program().data.paged, before.paged);
  EXPECT_EQ(readMoney(program(), FORM_RESIDENT, -1), 0);
  EXPECT_EQ(readText(program(), 14, 0), "");
}

TEST_F(FormFieldsTest, LeftAloneByAnyNonzeroStatusByte) {
  auto& status = program().data.fieldStatus;
  // The status byte can hold a copy number as well as a flag, so the test for leaving a field
  // alone must be "not zero" rather than a comparison with STATUS_OVERRIDE.
  status[FORM_RESIDENT][39] = 7;                // a statement copy attached
  status[FORM_RESIDENT][74] = STATUS_OVERRIDE;  // overridden
  status[2][5] = STATUS_OVERRIDE;
  EXPECT_TRUE(leftAlone(program(), FORM_RESIDENT, 39));
  EXPECT_TRUE(leftAlone(program(), FORM_NONRESIDENT, 39));  // one array for both main forms
  EXPECT_TRUE(leftAlone(program(), FORM_RESIDENT, 74));
  EXPECT_FALSE(leftAlone(program(), FORM_RESIDENT, 40));
  EXPECT_TRUE(leftAlone(program(), 2, 5));
  EXPECT_FALSE(leftAlone(program(), 12, 5));  // types 2 and 12 have their own
}

}  // namespace
}  // namespace nytax::testing
