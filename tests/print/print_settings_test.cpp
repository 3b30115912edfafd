// The values the print settings may have, and the defaults a run takes for an options
// file that holds none of them.
#include "print/print_settings.h"

#include <gtest/gtest.h>

#include <cstring>

#include "forms/options.h"

namespace nytax::testing {
namespace {

// Spaces may stand before or after the number but not inside it, and a sign needs a digit after
// it. The range from -99 to 999 is what three characters can hold.
TEST(PrintSettingsTest, OffsetsAreBlankOrWholeNumbersFromMinus99To999) {
  for (const char* valid : {"", "   ", "0", "  7", "-99", "999", "+12", " -5", "12 "}) {
    EXPECT_TRUE(isPrintOffsetText(valid)) << "[" << valid << "]";
  }
  for (const char* invalid : {"abc", "1a", "-", "--1", "-100", "1 2", "+", "1.5", "0x1"}) {
    EXPECT_FALSE(isPrintOffsetText(invalid)) << "[" << invalid << "]";
  }
}

// A number must be followed by a space, another backslash or the end, so "\27E" fails where "\27
// E" passes. A backslash without digits is accepted. parsePrinterSetup would wrap 256 to a byte,
// but this check refuses it first.
TEST(PrintSettingsTest, SetupCodesAreNumbersUpTo255) {
  for (const char* valid : {"", "    ", "\\27 E", "\\27\\69", "\\255", "\\0", "\\ X", "ABC"}) {
    EXPECT_TRUE(isPrinterSetupText(valid)) << valid;
  }
  for (const char* invalid : {"\\256", "\\999 X", "\\1234", "\\27E", "\\2x"}) {
    EXPECT_FALSE(isPrinterSetupText(invalid)) << invalid;
  }
}

// An options file with no print settings at all (or a partial one) leaves them empty: the
// run takes each default and says which line and position it stood for.
TEST(PrintSettingsTest, MissingSettingsTakeTheirDefaults) {
  Options options;
  const std::vector<PrintSettingDefault> defaults = restoreInvalidPrintSettings(options);
  std::vector<std::string> named;
  for (const PrintSettingDefault& d : defaults) {
    EXPECT_TRUE(d.missing) << d.name;
    // Written as line letter, position and value: "D12=1" is position 12 of the D line, set to 1.
    named.push_back(std::string(1, d.line) + std::to_string(d.position) + "=" + d.value);
  }
  EXPECT_EQ(named,
            (std::vector<std::string>{"S0=1", "D2=1", "D5=1", "D7=N", "D11=N", "D12=1", "D13=Y"}));
  EXPECT_EQ(options.printerType, '1');
  EXPECT_EQ(options.printFlags[MAIN_FORM_LAYOUT], '1');
  EXPECT_EQ(options.printFlags[COPIES_TO_PRINT], '1');
  EXPECT_EQ(options.printFlags[COPIES_PER_FORM], 'Y');
  // The first call wrote the defaults into the options, so a second call finds nothing left to
  // replace.
  EXPECT_TRUE(restoreInvalidPrintSettings(options).empty()) << "the defaults are valid";
}

TEST(PrintSettingsTest, InvalidSettingsTakeTheirDefaultsAndValidOnesStay) {
  Options options;
  options.printerType = '5';
  // The index in this text is the D position. Position 2 is '4', which is allowed for the main
  // form, but 5 is '7', 12 is '0' and 13 is 'Q', and these three are refused. The length is given
  // because printFlags takes no terminator here.
  std::memcpy(options.printFlags.data(), " Y4NN7 N 1NY0Q", 14);
  std::strcpy(options.printerSetup.data(), "\\999 X");
  std::strcpy(options.printColumnOffsetText.data(), "abc");
  std::strcpy(options.printLineOffsetText.data(), " -2");
  // The offset is kept both as text and as a number, so the test sets the two to agree.
  options.printLineOffset = -2;
  const std::vector<PrintSettingDefault> defaults = restoreInvalidPrintSettings(options);
  std::vector<std::string> named;
  for (const PrintSettingDefault& d : defaults) {
    // A value was there but not allowed, unlike the empty options above, where missing is true.
    EXPECT_FALSE(d.missing) << d.name;
    named.push_back(std::string(1, d.line) + std::to_string(d.position) + " " + d.name + ": " +
                    d.allowed);
  }
  EXPECT_EQ(named,
            (std::vector<std::string>{
                "D5 layout for the supporting forms: 1 to 3", "D12 number of copies: 1 to 9",
                "D13 copies of each form together: Y or N",
                "G0 printer setup codes: codes \\0 to \\255", "H0 column offset: -99 to 999"}));
  EXPECT_EQ(options.printerType, '5');
  EXPECT_EQ(options.printFlags[MAIN_FORM_LAYOUT], '4');
  EXPECT_EQ(options.printFlags[SUPPORT_FORM_LAYOUT], '1');
  EXPECT_EQ(options.printFlags[BUILD_PAGE_FILE], 'Y');
  // A refused text is replaced by blanks over its full width, and the column number goes to 0 with
  // it. The valid line offset keeps its -2.
  EXPECT_STREQ(options.printerSetup.data(), std::string(40, ' ').c_str());
  EXPECT_STREQ(options.printColumnOffsetText.data(), "   ");
  EXPECT_EQ(options.printColumnOffset, 0);
  EXPECT_EQ(options.printLineOffset, -2);
}

}  // namespace
}  // namespace nytax::testing
