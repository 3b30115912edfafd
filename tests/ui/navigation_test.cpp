/*
 * Checks the functions that choose the next field or page for the cursor, on a small form of three
 * pages. The fixture lays out fields with some marked as skipped, and the tests compare field
 * numbers and change nothing but one kind, in the last test. Moves by field stay on their page and
 * wrap within it, while moves by page wrap round the whole form.
 */
#include "ui/navigation.h"

#include <gtest/gtest.h>

#include "screen_fixture.h"
#include "support/case_name.h"
#include "support/test_program.h"

namespace nytax {
namespace {

using testing::kindOf;

// Three pages; fields 2, 4 and 8 are skipped, fields 0 and 1 share a row.
class NavigationTest : public ::testing::Test {
 protected:
  // Fields are numbered in the order they are made, so the pages start at 0, 4 and 7 and the
  // expected values rest on this order. A field added in the middle shifts the numbers after it.
  NavigationTest() : screen(test.program()) {
    const uint8_t a = kindOf('A');
    const uint8_t skipped = a | FIELD_SKIP;
    screen.page(1);
    screen.field(5, 10, a, 4);        // 0
    screen.field(5, 30, a, 4);        // 1
    screen.field(6, 10, skipped, 4);  // 2
    screen.field(7, 10, a, 4);        // 3
    screen.page(2);
    screen.field(5, 10, skipped, 4);  // 4
    screen.field(6, 10, a, 4);        // 5
    screen.field(7, 10, a, 4);        // 6
    screen.page(3);
    screen.field(5, 10, a, 4);        // 7
    screen.field(6, 10, skipped, 4);  // 8
  }

  const Program& program() { return test.program(); }

  testing::TestProgram test;
  testing::ScreenFixture screen;
};

struct MoveCase {
  const char* name;
  int (*step)(const Program&, int, int, int);
  int page;
  int field;
  int expected;
};

class FieldMoveTest : public NavigationTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(FieldMoveTest, StaysOnThePageAndSkipsSkippedFields) {
  const MoveCase& c = GetParam();
  EXPECT_EQ(c.step(program(), 0, c.page, c.field), c.expected)
      << c.name << " from field " << c.field << " on page " << c.page;
}

// Down from field 0 passes field 1, on the same row, and the skipped field 2, and lands on 3.
// Previous from field 5 meets the skipped field 4, reaches the start of the page and comes round
// to 6.
INSTANTIATE_TEST_SUITE_P(
    Cases, FieldMoveTest,
    ::testing::Values(MoveCase{"NextAlongTheRow", nextField, 1, 0, 1},
                      MoveCase{"NextOverASkippedField", nextField, 1, 1, 3},
                      // From the page's last field back to its first enterable one.
                      MoveCase{"NextFromTheLastToTheFirst", nextField, 1, 3, 0},
                      MoveCase{"NextFromTheLastOfPage2", nextField, 2, 6, 5},
                      // Past the form's last field the search wraps to field 0.
                      MoveCase{"NextPastTheFormsLastField", nextField, 3, 7, 7},
                      MoveCase{"PreviousOverASkippedField", previousField, 1, 3, 1},
                      MoveCase{"PreviousFromTheFirstToTheLast", previousField, 1, 0, 3},
                      MoveCase{"PreviousFromTheFirstOfPage2", previousField, 2, 5, 6},
                      MoveCase{"DownOverASkippedRow", downField, 1, 0, 3},
                      MoveCase{"DownFromTheRowsSecondField", downField, 1, 1, 3},
                      MoveCase{"DownFromTheLastRowToTheFirst", downField, 1, 3, 0},
                      MoveCase{"DownPastTheFormsLastField", downField, 3, 7, 7}),
    testing::CaseName());

TEST_F(NavigationTest, FindsThePagesFirstAndLastEnterableFields) {
  EXPECT_EQ(firstEnterableField(program(), 0, 1), 0);
  EXPECT_EQ(firstEnterableField(program(), 0, 2), 5);
  EXPECT_EQ(lastEnterableField(program(), 0, 1), 3);
  EXPECT_EQ(lastEnterableField(program(), 0, 3), 7);
}

TEST_F(NavigationTest, PagesWrapRoundTheForm) {
  // The result is a field, not a page number: the first enterable one of the page reached. Page 2
  // gives 5, since its field 4 is skipped, and going back from page 1 wraps to page 3 and gives 7.
  EXPECT_EQ(nextPage(program(), 0, 1), 5);
  EXPECT_EQ(nextPage(program(), 0, 3), 0);
  EXPECT_EQ(previousPage(program(), 0, 3), 5);
  EXPECT_EQ(previousPage(program(), 0, 1), 7);
}

TEST_F(NavigationTest, FindsThePageOfAField) {
  EXPECT_EQ(pageOfField(program(), 0, 0), 1);
  EXPECT_EQ(pageOfField(program(), 0, 4), 2);
  EXPECT_EQ(pageOfField(program(), 0, 8), 3);
  EXPECT_TRUE(fieldIsOnPage(program(), 0, 2, 6));
  // Field 7 opens page 3, one past the end of page 2.
  EXPECT_FALSE(fieldIsOnPage(program(), 0, 2, 7));
}

TEST_F(NavigationTest, APageWhoseFieldsAreAllSkippedStillGivesOneOfItsFields) {
  // Field 8 is skipped already, so page 3 now has no enterable field. The search must still end,
  // and from field 7 it gives 7 back.
  test.program().screens.menuFields[7].kind |= FIELD_SKIP;
  EXPECT_EQ(firstEnterableField(program(), 0, 3), 7);
  EXPECT_EQ(nextField(program(), 0, 3, 7), 7);
}

}  // namespace
}  // namespace nytax
