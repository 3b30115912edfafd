/*
 * Pins the byte layout of two records of a return file: the form copy record and the header
 * record. Numbers of more than one byte are stored low byte first, and texts take their full fixed
 * width.
 */
#include "returns/return_file.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "support/test_program.h"
#include "ui/program.h"

namespace nytax {
namespace {

TEST(ReturnFile, FormCopyHasItsFileFormFieldByField) {
  FormCopy copy;
  copy.formType = 2;
  copy.copyNumber = 3;
  copy.parentType = 1;
  copy.parentCopyNumber = 1;
  copy.parentField = 40;
  copy.secondParentField = 41;
  std::memcpy(copy.lineLabel.data(), "12a", 4);
  copy.nextCopy = 0x0102;
  copy.depth = 1;
  std::memcpy(copy.copyName.data(), "ABCDEFGHIJKLMNOPQRST", 21);
  copy.firstChild = -1;
  copy.prevSibling = 5;
  copy.nextSibling = 0x0706;
  copy.workOffset = 0x0A0B0C0D;
  uint8_t bytes[FORM_COPY_BYTES];
  // The filler makes a byte that encodeFormCopy leaves unwritten show up in the comparison.
  std::memset(bytes, 0xEE, sizeof bytes);
  encodeFormCopy(copy, bytes);
  // For example, nextCopy 0x0102 becomes 02 01 and firstChild -1 becomes FF FF.
  const std::string expected = std::string("\x02\x03\x01\x01\x28\x29", 6) +
                               std::string("12a\0", 4) + "\x02\x01" + "\x01" +
                               std::string("ABCDEFGHIJKLMNOPQRST\0", 21) + "\xFF\xFF" +
                               std::string("\x05\x00", 2) + "\x06\x07" + "\x0D\x0C\x0B\x0A";
  EXPECT_EQ(std::string(reinterpret_cast<char*>(bytes), sizeof bytes), expected);

  // Encoding the decoded copy again compares every stored field at once, without naming each.
  const FormCopy back = decodeFormCopy(bytes);
  uint8_t again[FORM_COPY_BYTES];
  encodeFormCopy(back, again);
  EXPECT_EQ(std::memcmp(bytes, again, sizeof bytes), 0);
  EXPECT_EQ(back.firstChild, -1);
  EXPECT_EQ(back.nextSibling, 0x0706);
  EXPECT_EQ(back.workOffset, 0x0A0B0C0D);
}

TEST(ReturnFile, HeaderRecordHoldsTheClockAndTheDescriptionAsHeld) {
  testing::TestProgram test;
  test.console().tickMs = 0;
  test.console().setTime({1990, 4, 5, 7, 9, 0, 0});
  std::memcpy(test.program().returnDescription.data(), "Smith family             ", 25);
  const auto record = buildHeaderRecord(test.program());
  const std::string bytes(record.begin(), record.end());
  // 0x29 is 41: 2 length bytes, the 'H', 8 of date, 5 of time and 25 of description, with no
  // terminator.
  EXPECT_EQ(bytes, std::string("\x29\x00", 2) + "H04/05/9007:09Smith family             ");
}

}  // namespace
}  // namespace nytax
