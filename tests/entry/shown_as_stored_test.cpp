// What the form-entry screen shows is what is stored: a value its check rewrites shows as
// stored at once, and the result line comes back as soon as a message is cleared.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "entry_fixture.h"
#include "support/case_name.h"
#include "support/screen_file_builder.h"

namespace nytax {
namespace {

using testing::FieldRecord;
using testing::ScreenFileBuilder;

constexpr int BOX_ROW = 5;
constexpr int NUMBER_ROW = 6;
constexpr int COLUMN = 40;

class ShownAsStored : public testing::EntryTest {
 protected:
  // A main form whose two fields are a check box and a preparer's number.
  void writeCheckedForm() {
    FieldRecord box;
    box.row = BOX_ROW;
    box.column = COLUMN;
    box.kind = 'B';
    box.width = 1;
    box.supportType = 0;
    box.label = "X";
    FieldRecord number = box;
    number.row = NUMBER_ROW;
    number.kind = 'A';
    number.width = 11;
    number.label = "P4";
    test.writeFile(
        "MAIN.S89",
        ScreenFileBuilder().page(1).text(3, 5, 0, "CHECKED").field(box).field(number).bytes());
  }
  std::string shown(int row, int width) { return test.screenRow(row).substr(COLUMN - 1, width); }
};

TEST_F(ShownAsStored, ACheckedValueShowsUpperCasedAtOnce) {
  writeCheckedForm();
  startMainForm();
  typeText("x");
  typeText("applied");
  press({keys::TAB});
  runUntilKeysRunOut();
  EXPECT_EQ(shown(BOX_ROW, 1), "X");
  EXPECT_EQ(shown(NUMBER_ROW, 11), "APPLIED____");
}

struct MessageCase {
  const char* name;
  std::vector<int> keys;
};

class ResultLineAfterMessage : public testing::EntryTest,
                               public ::testing::WithParamInterface<MessageCase> {};

TEST_P(ResultLineAfterMessage, ComesBackWithTheFirstKey) {
  startMainForm();
  press(GetParam().keys);
  press({keys::RIGHT});
  runUntilKeysRunOut();
  EXPECT_TRUE(rowShows(24, "TAX = ")) << test.screenRow(24);
}

INSTANTIATE_TEST_SUITE_P(Cases, ResultLineAfterMessage,
                         ::testing::Values(
                             // Message 27 while the supporting form's screen file is read.
                             MessageCase{"WorkingWhileAScreenFileIsRead",
                                         {keys::TAB, keys::TAB, keys::TAB, keys::TAB, keys::F6}},
                             // Message 2 for a month above 12.
                             MessageCase{"AnErrorMessage",
                                         {keys::TAB, keys::TAB, '1', '3', keys::TAB}}),
                         testing::CaseName());

}  // namespace
}  // namespace nytax
