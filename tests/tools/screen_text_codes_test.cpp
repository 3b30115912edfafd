/*
 * Runs the same pairs through encoder and decoder, so each case fixes the one coded form expected
 * for a drawn text and shows that decoding restores it.
 */
#include "screens/screen_text_codes.h"

#include <gtest/gtest.h>

#include "support/case_name.h"

namespace nytax::screens {
namespace {

struct CodeCase {
  const char* name;
  std::string drawn;
  std::string coded;
};

class ScreenTextCodes : public ::testing::TestWithParam<CodeCase> {};

TEST_P(ScreenTextCodes, EncodesCanonicallyAndDecodesBack) {
  EXPECT_EQ(encodeScreenText(GetParam().drawn), GetParam().coded);
  EXPECT_EQ(decodeScreenText(GetParam().coded), GetParam().drawn);
}

// A repeat code is "<", a count and the character. Counts stop at 127 here, so 130 blanks become
// one full code and three plain blanks, too few for another. Since "<" opens a code, even a single
// one is written as a run of one.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScreenTextCodes,
    ::testing::Values(CodeCase{"Arrow", "Total ==>", "Total ^"},
                      CodeCase{"ThreeDashesStay", "---", "---"},
                      CodeCase{"FourDashesRepeated", "----", std::string("<\x04-", 3)},
                      CodeCase{"LongRunOfBlanks", "a" + std::string(130, ' ') + "b",
                               "a<" + std::string("\x7F ", 2) + "   b"},
                      CodeCase{"LessThanSign", "a<b", std::string("a<\x01<b", 5)},
                      CodeCase{"RunOfLessThanSigns", "<<<<<", std::string("<\x05<", 3)},
                      CodeCase{"RunBeforeAnArrowHead", "=====>", std::string("<\x05=>", 4)},
                      CodeCase{"Empty", "", ""}),
    testing::CaseName());

TEST(ScreenTextCodes, RepeatCodeCutShortDrawsNothing) {
  EXPECT_EQ(decodeScreenText(std::string("ab<\x05", 4)), "ab");
}

}  // namespace
}  // namespace nytax::screens
