#include "forms/field_kinds.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace nytax
