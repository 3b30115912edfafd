/*
 * Exercises the helpers that turn stored numbers into field text and typed text back into numbers,
 * along with the small in-place string operations. Money is an integer count of hundredths, and a
 * kind letter selects the rules for blanks, rounding and scaling. Typed text first goes through
 * normaliseMoneyText, which rewrites it within its own length, and then through parseAmount, which
 * gives the value to store or refuses it. Most cases are rows of parameter tables, each named by
 * its first member; the last test asks for disk space through a TestProgram.
 */
#include "forms/formatting.h"

#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>

#include "support/case_name.h"
#include "support/test_program.h"

namespace nytax {
namespace {

// The width is a minimum, not a limit: shorter text is padded on the left and longer text is
// written in full, so the caller's buffer must be sized for the value and not for the width.
struct FormatCase {
  const char* name;
  int32_t value;
  int width;
  int decimals;
  const char* expected;
};

class FormatAmountTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatAmountTest, RightAlignsTheDecimalText) {
  const FormatCase& c = GetParam();
  // The longest text in the table, "-21474836.48", needs 13 bytes with its terminator.
  char buffer[32];
  formatAmount(c.value, buffer, c.width, c.decimals);
  EXPECT_EQ(std::string(buffer), c.expected);
}

// Zero gives blanks even when decimals are asked for. Amounts under one dollar have no digit
// before the point but keep both decimals, so -5 becomes "-.05" after four blanks. INT32_MIN is
// included because its magnitude does not fit a positive int32_t, so simply negating it would
// overflow.
INSTANTIATE_TEST_SUITE_P(
    Cases, FormatAmountTest,
    ::testing::Values(FormatCase{"ZeroIsBlank", 0, 8, 2, "        "},
                      FormatCase{"NegativeCents", -5, 8, 2, "    -.05"},
                      FormatCase{"FiveCents", 5, 4, 2, " .05"},
                      FormatCase{"FiftyCents", 50, 4, 2, " .50"},
                      FormatCase{"OneDollar", 100, 5, 2, " 1.00"},
                      FormatCase{"DollarsAndCents", 123456, 10, 2, "   1234.56"},
                      FormatCase{"NegativeDollarsAndCents", -1234, 10, 2, "    -12.34"},
                      FormatCase{"WholeNumber", 7, 3, 0, "  7"},
                      FormatCase{"NegativeWholeNumber", -7, 3, 0, " -7"},
                      // Wider than the field: not cut.
                      FormatCase{"WiderThanTheField", 1234567, 4, 2, "12345.67"},
                      FormatCase{"WholeNumberWiderThanTheField", 123456, 3, 0, "123456"},
                      FormatCase{"SmallestWholeNumber", INT32_MIN, 1, 0, "-2147483648"},
                      FormatCase{"SmallestAmount", INT32_MIN, 1, 2, "-21474836.48"}),
    testing::CaseName());

TEST(FormatShortTest, FormatsSixteenBitValues) {
  // Zero is blank here too, filling the width of 4. The six characters of -32767 get one blank in
  // a width of 7.
  char buffer[16];
  formatShort(0, buffer, 4);
  EXPECT_EQ(std::string(buffer), "    ");
  formatShort(-32767, buffer, 7);
  EXPECT_EQ(std::string(buffer), " -32767");
  formatShort(12, buffer, 2);
  EXPECT_EQ(std::string(buffer), "12");
}

// The length of the typed text is the width of the field, trailing blanks included, and the shown
// text must have that same length. The stored value is in hundredths.
struct NormaliseCase {
  const char* name;
  const char* typed;
  char kind;
  bool roundToDollars;
  const char* shown;
  int32_t stored;
};

class NormaliseTest : public ::testing::TestWithParam<NormaliseCase> {};

TEST_P(NormaliseTest, ShowsTwoDecimalsAndParsesToTheStoredValue) {
  const NormaliseCase& c = GetParam();
  char text[32];
  // The operation rewrites its argument in place, so the literal is first copied to a writable
  // buffer.
  std::snprintf(text, sizeof text, "%s", c.typed);
  normaliseMoneyText(text, c.kind, c.roundToDollars);
  EXPECT_EQ(std::string(text), c.shown);
  // Parsing takes the rewritten text, not what was typed, so the stored value has to agree with
  // what is shown. The comparison also fails if parseAmount returns no value.
  EXPECT_EQ(parseAmount(text, c.kind), c.stored);
}

// The text is right-aligned in its own length: "12.5" and six blanks become five blanks and
// "12.50". A full field cannot grow, so "123456" lacks three places for ".00" and "1234.5" lacks
// one, and both turn into asterisks. Blank fields depend on the kind: '$' and '%' stay blank,
// while 'Z' and '@' show .00, yet all four parse to zero.
INSTANTIATE_TEST_SUITE_P(
    Typing, NormaliseTest,
    ::testing::Values(
        NormaliseCase{"OneDecimal", "12.5      ", '$', false, "     12.50", 1250},
        NormaliseCase{"NoDecimals", "12        ", '$', false, "     12.00", 1200},
        NormaliseCase{"ThreeDigits", "125       ", '$', false, "    125.00", 12500},
        NormaliseCase{"PointWithoutDecimals", "12.       ", '$', false, "     12.00", 1200},
        NormaliseCase{"TwoDecimals", "12.34     ", '$', false, "     12.34", 1234},
        // Extra decimals are cut, not rounded.
        NormaliseCase{"ExtraDecimalsAreCut", "1.2345    ", '$', false, "      1.23", 123},
        NormaliseCase{"NegativeHalf", "-.5       ", '$', false, "      -.50", -50},
        NormaliseCase{"BlankAmount", "          ", '$', false, "          ", 0},
        NormaliseCase{"BlankPercentage", "          ", '%', false, "          ", 0},
        NormaliseCase{"BlankZeroAmount", "          ", 'Z', false, "       .00", 0},
        NormaliseCase{"BlankDecimal", "          ", '@', false, "       .00", 0},
        NormaliseCase{"Percentage", "7.5       ", '%', false, "      7.50", 750},
        // No room for the decimals: asterisks, stored as zero.
        NormaliseCase{"NoRoomForTheDecimals", "123456", '$', false, "******", 0},
        NormaliseCase{"NoRoomAfterThePoint", "12345.", '$', false, "******", 0},
        NormaliseCase{"NoRoomForTheSecondDecimal", "1234.5", '$', false, "******", 0}),
    testing::CaseName());

// Kinds '$' and 'Z' round halves away from zero, so -12.50 becomes -13.00. Rounding can add a
// digit: 999.50 fills six places but 1000.00 needs seven, hence the asterisks. Text with more than
// two decimals is cut and then left unrounded, so 12.555 is stored as 1255 and not as 1300.
INSTANTIATE_TEST_SUITE_P(
    WholeDollars, NormaliseTest,
    ::testing::Values(
        NormaliseCase{"HalfRoundsUp", "12.50     ", '$', true, "     13.00", 1300},
        NormaliseCase{"BelowHalfRoundsDown", "12.49     ", '$', true, "     12.00", 1200},
        NormaliseCase{"NegativeHalfRoundsAwayFromZero", "-12.50    ", '$', true, "    -13.00",
                      -1300},
        NormaliseCase{"NegativeHalfToMinusTen", "-9.50     ", '$', true, "    -10.00", -1000},
        NormaliseCase{"ZeroAmountToAHundred", "99.99     ", 'Z', true, "    100.00", 10000},
        NormaliseCase{"NegativeHalfDollar", "-.5       ", '$', true, "     -1.00", -100},
        NormaliseCase{"HalfDollar", ".5        ", '$', true, "      1.00", 100},
        NormaliseCase{"WithADollarSign", "$9.50     ", '$', true, "     10.00", 1000},
        NormaliseCase{"NoRoomOnceRounded", "999.50", '$', true, "******", 0},
        NormaliseCase{"NoRoomOnceRoundedNegative", "-99.50", '$', true, "******", 0},
        // Not for percentages, and not after cutting extra decimals.
        NormaliseCase{"NotForPercentages", "12.50     ", '%', true, "     12.50", 1250},
        NormaliseCase{"NotForDecimals", "12.50     ", '@', true, "     12.50", 1250},
        NormaliseCase{"NotAfterCuttingExtraDecimals", "12.555    ", '$', true, "     12.55", 1255}),
    testing::CaseName());

struct ParseCase {
  const char* name;
  const char* text;
  char kind;
  int32_t value;
};

class ParseAmountTest : public ::testing::TestWithParam<ParseCase> {};

// No normalising comes first here, so parseAmount itself has to cope with parentheses, commas,
// dollar signs and missing decimals.
TEST_P(ParseAmountTest, ReadsTheValue) {
  const ParseCase& c = GetParam();
  EXPECT_EQ(parseAmount(c.text, c.kind), c.value);
}

// Parentheses mean a negative amount: (1,234.5) is read as 1234.50 and gives -123450. Kind 'N' is
// not scaled by a hundred, and its point is passed over, so "1.5" gives 15. Asterisks parse to
// zero, which is what makes a field without room store zero.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParseAmountTest,
    ::testing::Values(ParseCase{"InParentheses", "(1,234.5)", '$', -123450},
                      ParseCase{"DollarSignAndComma", "$1,000", 'Z', 100000},
                      ParseCase{"DecimalHalf", ".5", '@', 50},
                      ParseCase{"PercentageWithAPoint", "5.", '%', 500},
                      ParseCase{"ExtraDecimalsAreCut", "1.239", '$', 123},
                      ParseCase{"NegativeCount", "  -7", 'N', -7},
                      ParseCase{"CountWithAPoint", "1.5", 'N', 15},
                      ParseCase{"Asterisks", "******", '$', 0}, ParseCase{"Empty", "", '$', 0},
                      // Decimals past two are cut however many.
                      ParseCase{"ManyDecimalsAreCut", "1.00000000000000000", '$', 100}),
    testing::CaseName());

struct RangeCase {
  const char* text;
  char kind;
  std::optional<int32_t> value;  // nothing: refused
};

// The range of an amount is +-21,474,836.47 (whole numbers +-2,147,483,647); past it the
// text is refused, never wrapped.
TEST(ParseAmountRange, RefusesMagnitudesPastTheRange) {
  // The limit applies to the magnitude, so -2147483648 is refused even though an int32_t can hold
  // it. The missing second decimal counts as well: 21474836.4 becomes 2147483640 and fits, while
  // 21474836.5 would be 2147483650. A third decimal is cut before it can matter, and leading zeros
  // do not make a long text too large.
  const RangeCase cases[] = {
      {"21474836.47", '$', 2147483647},
      {"-21474836.47", 'Z', -2147483647},
      {"21474836.48", '$', std::nullopt},
      {"-21474836.48", '$', std::nullopt},
      {"30000000.00", '$', std::nullopt},
      {"21474836.479", '@', 2147483647},
      {"99999999999999999999999", '%', std::nullopt},
      {"000000000000000012.34", '$', 1234},
      {"21474836.4", '$', 2147483640},
      {"21474836.5", '$', std::nullopt},
      {"2147483647", 'N', 2147483647},
      {"-2147483647", 'N', -2147483647},
      {"2147483648", 'N', std::nullopt},
      {"-2147483648", 'N', std::nullopt},
  };
  for (const RangeCase& c : cases) {
    EXPECT_EQ(parseAmount(c.text, c.kind), c.value) << c.text << " as " << c.kind;
  }
}

TEST(IndexOfCharTest, FindsFromTheStartPosition) {
  // The result counts from the start of the text, not from the start position: searching "YrY"
  // from 1 gives 2. A start at the terminator or beyond it finds nothing.
  EXPECT_EQ(indexOfChar("RrY", 0, 'Y'), 2);
  EXPECT_EQ(indexOfChar("RrY", 0, 'x'), -1);
  EXPECT_EQ(indexOfChar("YrY", 1, 'Y'), 2);
  EXPECT_EQ(indexOfChar("RrY", 3, 'Y'), -1);
  EXPECT_EQ(indexOfChar("ab", 5, 'a'), -1);
}

// The function's name is carried as text because the pointer alone would not tell which operation
// failed.
struct TextCase {
  const char* name;
  const char* function;
  void (*operation)(char*);
  const char* before;
  const char* after;
};

class TextOperationTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(TextOperationTest, RewritesInPlace) {
  const TextCase& c = GetParam();
  char text[32];
  std::snprintf(text, sizeof text, "%s", c.before);
  c.operation(text);
  EXPECT_EQ(std::string(text), c.after) << c.function;
}

// rightJustify keeps the length and moves trailing blanks to the front, whereas trimTrailingBlanks
// shortens the text, down to nothing if it is all blanks. blanksToZeros changes leading blanks and
// stops at the first other character, so the blank between 1 and 2 stays.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextOperationTest,
    ::testing::Values(
        TextCase{"RightJustifyMovesTheText", "rightJustify", rightJustify, "AB  ", "  AB"},
        TextCase{"RightJustifyKeepsAnInnerBlank", "rightJustify", rightJustify, "A B", "A B"},
        TextCase{"RightJustifyAllBlanks", "rightJustify", rightJustify, "   ", "   "},
        TextCase{"TrimTrailingBlanks", "trimTrailingBlanks", trimTrailingBlanks, " AB  ", " AB"},
        TextCase{"TrimAllBlanks", "trimTrailingBlanks", trimTrailingBlanks, "   ", ""},
        TextCase{"BlanksToZeros", "blanksToZeros", blanksToZeros, "  1 2", "001 2"}),
    testing::CaseName());

TEST(TextOperationTest, CountsBlanksAnywhere) {
  EXPECT_EQ(countBlanks(" a b  "), 4);
  EXPECT_EQ(countBlanks("ab"), 0);
}

TEST(TextOperationTest, ShiftsReportNoRoomAndLeaveTheTextAlone) {
  char text[16] = "  12";
  // Two leading blanks leave no room for a shift of three, and the refusal must come before any
  // character moves. A shift of two fits, and the places freed at the end become blanks.
  EXPECT_EQ(shiftLeftIntoBlanks(text, 3), -1);
  EXPECT_EQ(std::string(text), "  12");
  EXPECT_EQ(shiftLeftIntoBlanks(text, 2), 0);
  EXPECT_EQ(std::string(text), "12  ");

  char decimals[16] = "1.2345";
  // Dropping all six characters is refused. Dropping two keeps the length of the text and
  // right-aligns what is left, so "1.2345" becomes two blanks and "1.23".
  EXPECT_EQ(dropTrailingChars(decimals, 6), -1);
  EXPECT_EQ(std::string(decimals), "1.2345");
  EXPECT_EQ(dropTrailingChars(decimals, 2), 0);
  EXPECT_EQ(std::string(decimals), "  1.23");
}

TEST(TextOperationTest, FillsWithATerminator) {
  // The buffer is filled with x beforehand, so a missing terminator after the third asterisk would
  // show as trailing x characters.
  char buffer[16] = "xxxxxxxxxxxxxxx";
  fillChars(buffer, '*', 3);
  EXPECT_EQ(std::string(buffer), "***");
}

TEST(KindLetterTest, ReadsTheLowFourBits) {
  EXPECT_EQ(kindLetter(0), 'A');
  EXPECT_EQ(kindLetter(2), 'Y');
  // 5 | 0x40 is 0x45, whose low four bits are 5 again, so bits set above them do not change the
  // letter.
  EXPECT_EQ(kindLetter(5 | 0x40), '$');
  EXPECT_EQ(kindLetter(7 | 0x80), 'Z');
  EXPECT_EQ(kindLetter(8), '@');
  EXPECT_EQ(kindLetter(11), '@');
}

TEST(FreeDiskSpaceTest, AsksTheDriveOfTheLetterInEitherCase) {
  testing::TestProgram test;
  const int32_t upper = freeDiskSpace(test.program(), 'C');
  EXPECT_GT(upper, 0);
  EXPECT_GT(freeDiskSpace(test.program(), 'c'), 0);
  // A letter without a drive and a character that is no letter both give -1, which stays distinct
  // from a full drive's zero.
  EXPECT_EQ(freeDiskSpace(test.program(), 'Q'), -1);  // no such drive
  EXPECT_EQ(freeDiskSpace(test.program(), '1'), -1);
}

}  // namespace
}  // namespace nytax
