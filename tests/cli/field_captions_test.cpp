#include "cli/field_captions.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "cli/cli_fixture.h"

namespace nytax::testing {
namespace {

constexpr uint8_t FIELD_COLUMN = 60;

// A field at a place of the screen, of a kind and width its row's room in the resident form's
// storage takes.
FieldRecord fieldAt(int fieldRow, uint8_t row, uint8_t column) {
  FieldRecord field{.row = row, .column = column};
  const int room = fieldRoom(FORM_RESIDENT, fieldRow);
  if (room == 1) {
    field.kind = 'B';
    field.width = 1;
  } else if (room < 4) {
    field.kind = 'I';
  } else if (room > 4) {
    field.kind = 'A';
    field.width = static_cast<uint8_t>(std::min(room - 1, 12));
  }
  return field;
}

// A form of one page, one line a row, each row's text in a shape the screens write it.
class FieldCaptionsTest : public ::testing::Test {
 protected:
  // One line a row from row 3, each with its text at column 3.
  void loadRows(const std::vector<std::string>& texts) {
    ScreenFileBuilder screen;
    screen.page(1);
    for (size_t i = 0; i < texts.size(); ++i) {
      const uint8_t row = static_cast<uint8_t>(3 + i);
      screen.text(row, 3, 0, texts[i]);
      screen.field(fieldAt(static_cast<int>(i), row, FIELD_COLUMN));
    }
    load(screen);
  }
  void load(const ScreenFileBuilder& screen) {
    test_.writeFile("NYFORMS.S89", "NYSCREEN,MAIN SCREEN,0,1,,\nRES,RESIDENT RETURN,1,1,,\n");
    test_.writeFile("RES.S89", screen.bytes());
    startUp(test_.program());
    ASSERT_EQ(loadScreenDefinition(test_.program(), FORM_RESIDENT), 1);
  }
  const cli::ShownLine& line(int row) {
    return captions_.line(test_.program(), FORM_RESIDENT, row);
  }

  TestProgram test_{std::map<std::string, std::string>{{"NYTAX89_DATA", NYTAX_BUILD_DATA_DIR}}};
  cli::FieldCaptions captions_;
};

TEST_F(FieldCaptionsTest, TheLabelInFrontOfARowIsTakenOffItsCaption) {
  const struct {
    std::string text;
    std::string label;
    std::string caption;
  } rows[] = {
      {"A  Filing status (1 to 5) .........", "A", "Filing status (1 to 5)"},
      {"1  Wages, salaries, tips, etc. ....", "1", "Wages, salaries, tips, etc."},
      {"A12  Addition adjustments .........", "A12", "Addition adjustments"},
      {"7a  Rent paid .....................", "7a", "Rent paid"},
      {"f  Special assessments ............", "f", "Special assessments"},
      {"24  Taxable refunds (line 4) ... C", "24", "Taxable refunds (line 4)"},
      {"12", "12", ""},
      // A number within the words, words that start with a number, and what only looks like
      // a label are all caption.
      {"4 head of household  5 qualifying widow(er)", "",
       "4 head of household 5 qualifying widow(er)"},
      {"1989 estimated tax payments ......", "", "1989 estimated tax payments"},
      {"AB  Two letters", "", "AB Two letters"},
      {"A10B  Four characters", "", "A10B Four characters"},
      {"1a2  A letter between digits", "", "1a2 A letter between digits"},
      {"Social security number", "", "Social security number"},
      // Runs and arrows of the screen's coding are drawn out; a run cut short draws nothing.
      {"B  Dependents<\x03-total ^ see page 2", "B", "Dependents---total ==> see page 2"},
      {"C  Spouse<\x05 wages<\x04.", "C", "Spouse wages"},
      {"D  Interest<\x02", "D", "Interest"},
  };
  std::vector<std::string> texts;
  for (const auto& row : rows) texts.push_back(row.text);
  loadRows(texts);
  for (size_t i = 0; i < std::size(rows); ++i) {
    EXPECT_EQ(line(static_cast<int>(i)).label, rows[i].label) << rows[i].text;
    EXPECT_EQ(line(static_cast<int>(i)).caption, rows[i].caption) << rows[i].text;
  }
}

// The amount of a line whose description field stands before it on the row, with only
// leaders (or nothing) between them, shows the label and the caption of the row.
TEST_F(FieldCaptionsTest, AFieldWithNoTextOfItsOwnShowsTheLineOfTheFieldBeforeIt) {
  ScreenFileBuilder screen;
  screen.page(1)
      .text(10, 3, 0, "29  Other subtractions, identify:")
      .field(fieldAt(0, 10, 40))
      .text(10, 53, 0, ".")
      .field(fieldAt(1, 10, 56))
      .text(11, 3, 0, "3")
      .field(fieldAt(2, 11, 10))
      .field(fieldAt(3, 11, 30));
  load(screen);
  for (int row : {0, 1}) {
    EXPECT_EQ(line(row).label, "29") << row;
    EXPECT_EQ(line(row).caption, "Other subtractions, identify:") << row;
  }
  for (int row : {2, 3}) {
    EXPECT_EQ(line(row).label, "3") << row;
    EXPECT_EQ(line(row).caption, "") << row;
  }
}

}  // namespace
}  // namespace nytax::testing
