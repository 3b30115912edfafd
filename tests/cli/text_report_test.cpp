// The table `show` prints: values as the table writes them, which lines are left out, and
// the exact block of a copy, whose lines are padded in PC columns and end without blanks.
#include "cli/text_report.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <sstream>

#include "forms/screen_tables.h"

namespace nytax::cli {
namespace {

// Dollar and percent values are held in whole hundredths, so 123456 is shown as 1234.56, while 'I'
// and 'N' numbers are shown as they stand.
FieldReport numberField(char kind, int32_t number) {
  FieldReport field;
  field.kind = kind;
  field.numeric = true;
  field.number = number;
  return field;
}

FieldReport textField(char kind, const std::string& text) {
  FieldReport field;
  field.kind = kind;
  field.text = text;
  return field;
}

TEST(TextReportTest, ValuesAreWrittenAsTheTableShowsThem) {
  // The sign has to survive a whole part of zero: -1 gives -0.01. INT32_MIN has no positive
  // counterpart in 32 bits, so a plain negation would overflow on it. Text loses its trailing
  // blanks but keeps the leading ones.
  const struct {
    FieldReport field;
    const char* shown;
  } cases[] = {
      {numberField('$', 0), "0.00"},
      {numberField('$', 5), "0.05"},
      {numberField('$', -1), "-0.01"},
      {numberField('$', -99), "-0.99"},
      {numberField('$', -100), "-1.00"},
      {numberField('$', 123456), "1234.56"},
      {numberField('%', 750), "7.50"},
      {numberField('$', INT32_MAX), "21474836.47"},
      {numberField('$', INT32_MIN), "-21474836.48"},
      {numberField('I', -32768), "-32768"},
      {numberField('N', 1200), "1200"},
      {textField('A', "ROBERT J      "), "ROBERT J"},
      {textField('A', "  CAF\x82  "), "  CAF\u00E9"},
      {textField('A', "    "), ""},
      {textField('B', "X"), "X"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(valueText(c.field), c.shown) << c.shown;
  }
  EXPECT_EQ(twoDecimals(-150075), "-1500.75");
}

TEST(TextReportTest, BlankZeroAndUnansweredLinesAreEmpty) {
  // An underscore leaves a 'Y' field unanswered, but in a 'B' field it counts as a value. The
  // explicit length of 3 keeps the zero byte, which would otherwise end the string after its first
  // blank.
  const struct {
    FieldReport field;
    bool empty;
  } cases[] = {
      {numberField('$', 0), true},
      {numberField('$', -1), false},
      {textField('A', ""), true},
      {textField('A', "   "), true},
      {textField('A', std::string(" \0 ", 3)), true},
      {textField('A', "   X"), false},
      {textField('Y', "_"), true},
      {textField('Y', "N"), false},
      {textField('B', "_"), false},
      {textField('B', ""), true},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(isEmptyLine(cases[i].field), cases[i].empty) << "case " << i;
  }
}

// Only the title and the amount count as filled: two fields hold nothing but blanks and the total
// is zero, so the short listing has three lines to drop.
CopyReport statementCopy() {
  CopyReport report;
  report.index = 3;
  report.copy.formType = 7;
  report.copy.copyNumber = 2;
  report.copy.parentType = 1;
  report.copy.parentCopyNumber = 1;
  report.copy.parentField = 23;
  std::memcpy(report.copy.lineLabel.data(), "1", 2);
  // Six bytes are the five characters and the terminating zero.
  std::memcpy(report.copy.copyName.data(), "W-2 \x9C", 6);
  report.form = "STMT";
  report.parentForm = "RES";
  report.title = "STATEMENT";
  FieldReport title = textField('A', "ACME \x82   ");
  title.row = 2;
  title.caption = "Title";
  FieldReport blank = textField('A', "      ");
  blank.row = 3;
  blank.caption = "Never shown";
  FieldReport amount = numberField('$', 125050);
  amount.row = 14;
  amount.label = "A\x9C";
  amount.caption = "Wages \x82";
  // The two parts of the status are reported separately: the flag as "override", the 2 as
  // "supported by copy 2".
  amount.status = STATUS_OVERRIDE | 2;
  FieldReport total = numberField('$', 0);
  total.row = 180;
  total.calculated = true;
  total.caption = "Total";
  FieldReport wide = textField('A', "  ");
  wide.row = 1234;
  // Six characters more than the caption column holds, to show that a long caption is not cut.
  wide.caption = std::string(50, 'C');
  report.fields = {title, blank, amount, total, wide};
  return report;
}

// Every line is padded in PC characters, whatever its UTF-8 length, and ends without blanks;
// a row wider than its column is written whole.
TEST(TextReportTest, ACopysBlockIsWrittenWithItsShownLines) {
  std::ostringstream out;
  TextReportWriter all(out, true);
  all.copy(statementCopy());
  // A row number is right-aligned in 6 columns, then come the label in 5 and the caption in 44,
  // with two blanks between columns. "Title" therefore takes 39 more blanks, and "Wages \x82"
  // takes 37 because its last letter counts once, though it is two bytes in UTF-8.
  const std::string lines[] = {
      "",
      "Copy 3  STATEMENT  STMT copy 2  supports RES copy 1 line \"1\" (row 23)  \"W-2 \u00A3\"",
      "   Row  Line   Caption" + std::string(37, ' ') + "  Value",
      "     2         Title" + std::string(39, ' ') + "  ACME \u00E9",
      "     3         Never shown",
      "    14  A\u00A3     Wages \u00E9" + std::string(37, ' ') +
          "  1250.50  override  supported by copy 2",
      "   180         Total" + std::string(39, ' ') + "  0.00  computed",
      "  1234         " + std::string(50, 'C'),
  };
  std::string expected;
  for (const std::string& line : lines) expected += line + "\n";
  EXPECT_EQ(out.str(), expected);

  std::ostringstream shortOut;
  // With false the writer leaves out empty lines, and a computed zero such as the total is one of
  // them.
  TextReportWriter shown(shortOut, false);
  shown.copy(statementCopy());
  EXPECT_EQ(shortOut.str().find("Never shown"), std::string::npos);
  EXPECT_EQ(shortOut.str().find("Total"), std::string::npos);
  EXPECT_NE(shortOut.str().find("    14  A\u00A3     Wages"), std::string::npos);
}

}  // namespace
}  // namespace nytax::cli
