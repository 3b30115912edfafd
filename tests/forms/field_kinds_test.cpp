/*
 * Checks the conversions between a field's kind letter, its code and the bytes its value takes,
 * and the shrinking of a field to the variable behind it. Flag bits are stored together with the
 * code, so the tests add flags before they read a kind back: the conversions must ignore them and
 * the fitting must keep them.
 */
#include "forms/field_kinds.h"

#include <gtest/gtest.h>

#include <string>

#include "forms/screen_tables.h"

namespace nytax {
namespace {

struct KindCase {
  char letter;
  uint8_t code;
  char readBack;
  int valueSize;  // at width 6
};

TEST(FieldKindsTest, LettersCodesAndValueSizes) {
  // A text takes its width plus a terminator, so width 6 gives 7 bytes; the other kinds have a
  // fixed size. 'Q' and 'a' name no kind and become text, code 0.
  const KindCase cases[] = {
      {'A', 0, 'A', 7}, {'B', 1, 'B', 1}, {'Y', 2, 'Y', 1}, {'I', 3, 'I', 2},
      {'N', 4, 'N', 4}, {'$', 5, '$', 4}, {'%', 6, '%', 4}, {'Z', 7, 'Z', 4},
      {'@', 8, '@', 4}, {'Q', 0, 'A', 7}, {'a', 0, 'A', 7},
  };
  for (const KindCase& c : cases) {
    SCOPED_TRACE(c.letter);
    const uint8_t code = kindCodeOfLetter(static_cast<uint8_t>(c.letter));
    EXPECT_EQ(code, c.code);
    EXPECT_EQ(kindLetterOf(code | FIELD_CALCULATED | FIELD_SKIP), c.readBack);
    EXPECT_EQ(kindValueSize(code | FIELD_SKIP, 6), c.valueSize);
  }
}

TEST(FieldKindsTest, CodesBeyondTheLettersReadAsDecimal) {
  for (uint8_t code = 8; code < 16; ++code) EXPECT_EQ(kindLetterOf(code), '@') << int{code};
}

TEST(FieldKindsTest, AFieldBiggerThanItsVariableIsMadeToFitIt) {
  struct FitCase {
    char letter;
    uint8_t width;
    int bytes;
    char fittedLetter;
    uint8_t fittedWidth;
  };
  // '$' needs 4 bytes, so with 2 it becomes a text of width 1 plus terminator. 'I' with 1 byte
  // leaves room for the terminator alone, width 0.
  const FitCase cases[] = {
      {'A', 8, 9, 'A', 8},   // fits: unchanged
      {'A', 20, 9, 'A', 8},  // a text keeps what the variable holds
      {'B', 1, 1, 'B', 1},  {'$', 10, 4, '$', 10},
      {'$', 10, 2, 'A', 1},  // a number in a variable too small for it becomes a text
      {'I', 5, 1, 'A', 0},
  };
  for (const FitCase& c : cases) {
    SCOPED_TRACE(std::string(1, c.letter) + " " + std::to_string(c.width) + " in " +
                 std::to_string(c.bytes));
    FieldDescriptor field;
    field.kind = kindCodeOfLetter(static_cast<uint8_t>(c.letter)) | FIELD_SKIP;
    field.width = c.width;
    fitFieldToStorage(field, c.bytes);
    EXPECT_EQ(kindLetterOf(field.kind), c.fittedLetter);
    EXPECT_EQ(field.width, c.fittedWidth);
    EXPECT_NE(field.kind & FIELD_SKIP, 0);
    EXPECT_LE(kindValueSize(field.kind, field.width), c.bytes);
  }
}

}  // namespace
}  // namespace nytax
