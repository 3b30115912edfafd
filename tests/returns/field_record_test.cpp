/*
 * Checks when a field gets a record and which bytes the record holds. isInitialValue is tried on
 * descriptors built by hand, and appendFieldRecord on the main form of a return from the fixture.
 * A field at its initial value with status 0 gets no record; otherwise seven bytes of head come
 * first, followed by the value where there is one to keep. The tests build the expected bytes with
 * head and compare them with what recordOf cuts from the end of the buffer.
 */
#include "returns/field_record.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "return_fixture.h"
#include "returns/return_file.h"

namespace nytax {
namespace {

struct InitialCase {
  uint8_t kind;
  uint8_t width;
  std::string value;
  bool initial;
};

TEST(FieldRecord, InitialValueByKind) {
  // A text is initial only when blank over its whole width, and a NUL in place of a blank already
  // counts as a change. A yes/no field starts as '_', so a blank is a change there, while it is
  // the start of a character field. Numbers start with all bytes zero; 00 00 00 80 has only its
  // top byte set and still differs. The flags joined to a kind must not alter the answer.
  const InitialCase cases[] = {
      {KIND_TEXT, 4, std::string("    \0", 5), true},
      {KIND_TEXT, 4, std::string("  x \0", 5), false},
      {KIND_TEXT, 4, std::string("\0   \0", 5), false},
      {KIND_TEXT | FIELD_SKIP, 2, std::string("  \0", 3), true},
      {KIND_CHARACTER, 1, " ", true},
      {KIND_CHARACTER, 1, "1", false},
      {KIND_YES_NO, 1, "_", true},
      {KIND_YES_NO, 1, " ", false},
      {KIND_SHORT, 5, std::string("\0\0", 2), true},
      {KIND_SHORT, 5, std::string("\0\x01", 2), false},
      {KIND_MONEY, 10, std::string("\0\0\0\0", 4), true},
      {KIND_MONEY | FIELD_CALCULATED, 10, std::string("\0\0\0\x80", 4), false},
      {KIND_PERCENT, 6, std::string("\x01\0\0\0", 4), false},
      {KIND_DECIMAL, 6, std::string("\0\0\0\0", 4), true},
  };
  for (const InitialCase& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.value) + " kind " + std::to_string(c.kind));
    // The descriptor only points at its bytes, so they need a writable copy that lives until the
    // check is done.
    std::string storage = c.value;
    FieldDescriptor field;
    field.kind = c.kind;
    field.width = c.width;
    field.storage = reinterpret_cast<uint8_t*>(storage.data());
    EXPECT_EQ(isInitialValue(field), c.initial);
  }
}

class FieldRecordTest : public ::testing::Test {
 protected:
  // The record appendFieldRecord gives field `row` of the main form, after the bytes
  // already gathered, which it leaves as they were.
  std::string recordOf(int row) {
    // appendFieldRecord is told the row but not the form, so the form has to be made current
    // first.
    fixture_.makeCurrent(0);
    const std::vector<uint8_t> before{'x', 'y'};
    std::vector<uint8_t> records = before;
    appendFieldRecord(fixture_.program(), row, records);
    EXPECT_TRUE(std::equal(before.begin(), before.end(), records.begin()));
    return std::string(records.begin() + before.size(), records.end());
  }
  // Only the low bytes of length and row are set, so both must stay below 256.
  static std::string head(int length, int row, uint8_t kind, uint8_t status) {
    std::string bytes(7, '\0');
    bytes[0] = static_cast<char>(length);
    bytes[2] = 'D';
    bytes[3] = static_cast<char>(row);
    bytes[5] = static_cast<char>(kind);
    bytes[6] = static_cast<char>(status);
    return bytes;
  }

  testing::ReturnFixture fixture_;
};

TEST_F(FieldRecordTest, FieldsAtTheirInitialValueWithoutStatusGetNoRecord) {
  for (char letter : {'A', 'B', 'Y', 'I', '$'}) {
    const int row = fixture_.rowOfKind(0, letter);
    if (row == 18) continue;  // the filing status starts as '1'
    EXPECT_EQ(recordOf(row), "") << letter;
  }
}

TEST_F(FieldRecordTest, AZeroAmountWithItsOverrideBitIsWrittenWithItsFourBytes) {
  const int row = fixture_.rowOfKind(0, '$');
  fixture_.status(0, row) = STATUS_OVERRIDE;
  const uint8_t kind = fixture_.field(0, row).kind;
  // Length 11 is the head of 7 and the amount's 4 bytes, kept although they are zero.
  EXPECT_EQ(recordOf(row), head(11, row, kind, STATUS_OVERRIDE) + std::string(4, '\0'));
}

TEST_F(FieldRecordTest, ABlankTextWithASupportingCopyHasNoValueBytes) {
  const int row = fixture_.rowOfKind(0, 'A');
  fixture_.status(0, row) = 3;
  // A blank text, unlike a zero amount, is left out, so the length is that of the head alone.
  EXPECT_EQ(recordOf(row), head(7, row, fixture_.field(0, row).kind, 3));
}

TEST_F(FieldRecordTest, APartlyBlankTextIsWrittenWithAllItsBytes) {
  const int row = fixture_.rowOfKind(0, 'A');
  fixture_.setText(0, row, " J Q");
  const FieldDescriptor& field = fixture_.field(0, row);
  std::string value = " J Q" + std::string(field.width - 4, ' ') + '\0';
  // The length is 7 for the head, the full width and 1 for the NUL.
  EXPECT_EQ(recordOf(row), head(8 + field.width, row, field.kind, 0) + value);
}

TEST_F(FieldRecordTest, OtherKindsCarryTheirValueBytes) {
  const int character = fixture_.rowOfKind(0, 'B');
  const int yesNo = fixture_.rowOfKind(0, 'Y');
  const int integer = fixture_.rowOfKind(0, 'I');
  const int amount = fixture_.rowOfKind(0, '$');
  fixture_.field(0, character).storage[0] = 'X';
  fixture_.field(0, yesNo).storage[0] = 'Y';
  // 0xFFFE is -2 in 16 bits and is stored as FE FF.
  platform::putUint16(fixture_.field(0, integer).storage, 0xFFFE);
  fixture_.setAmount(0, amount, -123456);
  EXPECT_EQ(recordOf(character), head(8, character, fixture_.field(0, character).kind, 0) + "X");
  EXPECT_EQ(recordOf(yesNo), head(8, yesNo, fixture_.field(0, yesNo).kind, 0) + "Y");
  EXPECT_EQ(recordOf(integer), head(9, integer, fixture_.field(0, integer).kind, 0) + "\xFE\xFF");
  // -123456 is 0xFFFE1DC0, so its bytes from the lowest up are C0 1D FE FF.
  EXPECT_EQ(recordOf(amount), head(11, amount, fixture_.field(0, amount).kind, 0) +
                                  std::string("\xC0\x1D\xFE\xFF", 4));
}

}  // namespace
}  // namespace nytax
