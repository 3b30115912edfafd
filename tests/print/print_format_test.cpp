// The printed texts of field values and amounts, and the printer codes of each type.
#include <gtest/gtest.h>

#include <string>

#include "print/field_print_format.h"
#include "print/group_thousands.h"
#include "print/printer_codes.h"
#include "print_fixture.h"
#include "support/case_name.h"

namespace nytax::testing {
namespace {

struct GroupingCase {
  const char* name;
  const char* text;
  bool roundToDollars;
  const char* grouped;
};

class GroupThousandsTest : public ::testing::TestWithParam<GroupingCase> {};

// The result is one character longer than the text, which leaves room for one comma; without a
// comma a blank takes its place. Rounding then drops the two digits of the cents but keeps the
// point, so ten characters become eleven, or nine when rounded. A second comma can exceed that:
// "1234567.89" grows to twelve.
TEST_P(GroupThousandsTest, PutsCommasAndPadsToOneMore) {
  const GroupingCase& c = GetParam();
  // The brackets make leading blanks visible in a failure message.
  EXPECT_EQ(groupThousands(c.text, c.roundToDollars), c.grouped) << "[" << c.text << "]";
}

// Halves round away from zero, so -1234.50 gives -1,235. A carry may need a new digit or comma:
// 999.50 turns into 1,000. and takes up blanks on the left, so that the point does not move.
INSTANTIATE_TEST_SUITE_P(
    Amounts, GroupThousandsTest,
    ::testing::Values(GroupingCase{"Thousands", "   1234.56", false, "   1,234.56"},
                      GroupingCase{"Millions", "1234567.89", false, "1,234,567.89"},
                      GroupingCase{"NegativeThousands", "  -1234.50", false, "  -1,234.50"},
                      GroupingCase{"BelowAThousand", "    999.99", false, "     999.99"},
                      GroupingCase{"WholeDollars", "   1234.00", true, "   1,234."},
                      GroupingCase{"RoundedUp", "   1234.56", true, "   1,235."},
                      GroupingCase{"RoundedDown", "   1234.49", true, "   1,234."},
                      GroupingCase{"NegativeRoundedAwayFromZero", "  -1234.50", true, "  -1,235."},
                      GroupingCase{"RoundedIntoThousands", "    999.50", true, "   1,000."},
                      GroupingCase{"RoundedIntoMillions", "999999.50", true, "1,000,000."},
                      GroupingCase{"HalfDollar", "       .50", true, "       1."},
                      // A carry into the sign keeps the point's column.
                      GroupingCase{"CarryIntoTheSign", "        -.73", true, "        -1."},
                      GroupingCase{"CarryIntoTheHundreds", "      -99.73", true, "      -100."},
                      GroupingCase{"NegativeCarryIntoTens", "-9.50", true, "-10."},
                      GroupingCase{"Blank", "          ", false, "           "}),
    CaseName());

struct FieldCase {
  const char* name;
  // Selects the fixture field, and with it the kind.
  int row;
  // The number as stored: cents for money, hundredths for percentages (1250 prints as 12.50%), and
  // the character's code for one-byte fields.
  int32_t value;
  const char* text;
};

// PrintTest is already a GoogleTest fixture, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class FieldPrintTest : public PrintTest, public ::testing::WithParamInterface<FieldCase> {};

TEST_P(FieldPrintTest, PrintsTheValueByItsKind) {
  const FieldCase& c = GetParam();
  FieldDescriptor& f = field(0, c.row);
  // The stored size picks the setter, so one test body serves all the kinds in the table. The
  // setters also leave copy 0 current, which matters because formatFieldForPrint is given a row
  // but no copy.
  const int size = kindValueSize(f.kind, f.width);
  if (size == 4) {
    setAmount(0, c.row, c.value);
  } else if (size == 2) {
    setShort(0, c.row, static_cast<int16_t>(c.value));
  } else {
    setChar(0, c.row, static_cast<char>(c.value));
  }
  EXPECT_EQ(formatFieldForPrint(program(), c.row), c.text) << "row " << c.row;
}

// Zero prints as blanks in most numeric kinds, but the 'Z' kind shows "0." with two blanks where
// the cents would be. Money of width 10 takes eleven characters because of the comma's place. A
// percentage takes eleven with its sign, yet only ten when it is zero and blank.
INSTANTIATE_TEST_SUITE_P(
    Kinds, FieldPrintTest,
    ::testing::Values(FieldCase{"AmountWithCents", MONEY_ROW, 123456, "   1,234.56"},
                      FieldCase{"NegativeAmount", MONEY_ROW, -123450, "  -1,234.50"},
                      FieldCase{"ZeroAmountIsBlank", MONEY_ROW, 0, "           "},
                      FieldCase{"ZeroAsZero", ZERO_ROW, 0, "       0.  "},
                      FieldCase{"ZeroKindInMillions", ZERO_ROW, 123456789, "1,234,567.89"},
                      FieldCase{"Percentage", PERCENT_ROW, 1250, "     12.50%"},
                      FieldCase{"ZeroPercentageIsBlank", PERCENT_ROW, 0, "          "},
                      FieldCase{"DecimalPercentage", DECIMAL_ROW, 5, "       .05%"},
                      FieldCase{"Number", NUMBER_ROW, 1234567, "   1234567"},
                      FieldCase{"ZeroNumberIsBlank", NUMBER_ROW, 0, "          "},
                      FieldCase{"NegativeShort", SHORT_ROW, -42, "  -42"},
                      FieldCase{"ZeroShortIsBlank", SHORT_ROW, 0, "     "},
                      FieldCase{"Yes", YES_NO_ROW, 'Y', "YES"},
                      FieldCase{"No", YES_NO_ROW, 'N', "NO"},
                      FieldCase{"NeitherYesNorNo", YES_NO_ROW, '_', "  "},
                      FieldCase{"Character", CHARACTER_ROW, 'Q', "Q"}),
    CaseName());

TEST_F(PrintTest, TextFieldsPrintAllTheirCharacters) {
  setText(0, TEXT_ROW, "JOHN");
  EXPECT_EQ(formatFieldForPrint(program(), TEXT_ROW), "JOHN" + std::string(21, ' '));
}

TEST_F(PrintTest, MoneyIsGroupedInWholeDollarsWhenRounding) {
  program().options.roundToDollars = 'Y';
  setAmount(0, MONEY_ROW, 123456);
  EXPECT_EQ(formatFieldForPrint(program(), MONEY_ROW), "   1,235.");
}

// Amounts at the edges of whole-dollar rounding, in the money and zero-as-text kinds: an
// amount that rounds to no dollars prints as zero of its kind prints, a carry into the sign
// keeps the amount's width, and without rounding every cent shows.
TEST_F(PrintTest, AmountsAtTheEdgesOfRounding) {
  struct EdgeCase {
    int32_t value;
    bool rounding;
    const char* money;
    const char* zeroAsText;
  };
  // With rounding on, -49 cents becomes no dollars: the money kind prints nine blanks, and the
  // zero-as-text kind its usual eleven characters. At -50 the amount rounds away from zero to
  // "-1." in both. 99950 carries from 999.50 into 1,000. and gains a comma.
  const EdgeCase cases[] = {
      {-73, false, "       -.73", "       -.73"},   {-9973, false, "     -99.73", "     -99.73"},
      {-49, false, "       -.49", "       -.49"},   {49, false, "        .49", "        .49"},
      {-50, false, "       -.50", "       -.50"},   {50, false, "        .50", "        .50"},
      {99950, false, "     999.50", "     999.50"}, {0, false, "           ", "       0.  "},
      {-73, true, "      -1.", "      -1."},        {-9973, true, "    -100.", "    -100."},
      {-49, true, "         ", "       0.  "},      {49, true, "         ", "       0.  "},
      {-50, true, "      -1.", "      -1."},        {50, true, "       1.", "       1."},
      {99950, true, "   1,000.", "   1,000."},      {0, true, "         ", "       0.  "},
  };
  for (const EdgeCase& c : cases) {
    program().options.roundToDollars = c.rounding ? 'Y' : 'N';
    setAmount(0, MONEY_ROW, c.value);
    setAmount(0, ZERO_ROW, c.value);
    const std::string where = std::to_string(c.value) + (c.rounding ? " rounded" : "");
    EXPECT_EQ(formatFieldForPrint(program(), MONEY_ROW), c.money) << where;
    EXPECT_EQ(formatFieldForPrint(program(), ZERO_ROW), c.zeroAsText) << where;
  }
}

TEST_F(PrintTest, AFieldTheFormDoesNotHavePrintsNothing) {
  // A form has to be current for the rows to be looked up in. Row 200 and row -1 test both ends of
  // the range, and the result is empty, not blanks of some width.
  makeCurrent(0);
  EXPECT_EQ(formatFieldForPrint(program(), 200), "");
  EXPECT_EQ(formatFieldForPrint(program(), -1), "");
}

std::string codeBytes(const PrinterCode& code) { return std::string(code.begin(), code.end()); }

TEST(PrinterCodesTest, DotMatrixTypesGetTheEscPSet) {
  const PrinterCodes codes = buildPrinterCodes('1');
  // NOLINTBEGIN(bugprone-suspicious-missing-comma): a hex escape ends where its literal does
  const char* expected[PRINTER_CODE_COUNT] = {"\x0f  ",
                                              "\x12  ",
                                              "\x1b-1",
                                              "\x1b-0",
                                              "\x1bS\x01",
                                              "\x1bT ",
                                              "\x1bG ",
                                              "\x1bH ",
                                              "\x1b"
                                              "2 ",
                                              "\x1b"
                                              "3\x12",
                                              "\x1b@ ",
                                              "\x1bS",
                                              "   "};
  // NOLINTEND(bugprone-suspicious-missing-comma)
  for (int entry = 0; entry < PRINTER_CODE_COUNT; ++entry) {
    // Codes are three bytes, short ones padded with blanks. Superscript-on ends in a zero byte, so
    // its literal holds two characters and the zero is added by hand; the other literals are
    // copied at their full length.
    std::string want(expected[entry], entry == CODE_SUPERSCRIPT_ON ? 2 : 3);
    if (entry == CODE_SUPERSCRIPT_ON) want += '\0';
    EXPECT_EQ(escaped(codeBytes(codes[entry])), escaped(want)) << "entry " << entry;
  }
}

TEST(PrinterCodesTest, SpacingAndEntryTenDependOnTheType) {
  struct TypeCase {
    char type;
    uint8_t spacing;
    uint8_t entryTen;
  };
  for (const TypeCase& c : {TypeCase{'1', 18, '@'}, TypeCase{'2', 15, '@'}, TypeCase{'3', 18, '4'},
                            TypeCase{'4', 18, '4'}, TypeCase{'7', 18, '@'}}) {
    const PrinterCodes codes = buildPrinterCodes(c.type);
    // Byte 2 is the count that follows ESC 3; 18 is the \x12 of the table in the test above. Type
    // '2' alone among these has 15.
    EXPECT_EQ(codes[CODE_FINE_SPACING][2], c.spacing) << "type " << c.type;
    EXPECT_EQ(codes[CODE_PRINTER_SPECIFIC][1], c.entryTen) << "type " << c.type;
  }
}

TEST(PrinterCodesTest, LaserJetAndPlainTypesHaveNoCodes) {
  for (char type : {'5', '6'}) {
    // These types still return a full set of entries, each of three blanks, so an entry can be
    // looked up for them as for any other type.
    for (const PrinterCode& code : buildPrinterCodes(type)) {
      EXPECT_EQ(codeBytes(code), "   ") << "type " << type;
    }
  }
  // One combined PCL sequence: the lower-case letters continue it and the capital L ends it. It
  // sets 6 lines an inch, a top margin of 3 lines, a page and a text length of 66 lines, and no
  // perforation skip; 66 lines at 6 an inch make 11 inches.
  EXPECT_EQ(PCL_PAGE_SETUP, "\x1b&l6d3e66p66f0L");
}

}  // namespace
}  // namespace nytax::testing
