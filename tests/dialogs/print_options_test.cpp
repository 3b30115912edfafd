#include "dialogs/print_options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms/message_numbers.h"
#include "print/printer_codes.h"
#include "print_dialog_fixture.h"

namespace nytax {
namespace {

class PrintOptionsTest : public testing::PrintDialogFixture {};

struct PortCase {
  std::vector<std::string> ports;
  char typed;
  bool accepted;
};

// The port field is the page's last; End goes there. A refused port keeps the cursor in
// it, and F1 (help, then the page from its first field) is the way out with Esc.
TEST_F(PrintOptionsTest, ThePortMustBeOneOfThePortsTheMachineHas) {
  const std::vector<PortCase> cases = {
      {{}, '1', false},
      {{"/dev/null"}, '1', true},
      {{"/dev/null"}, '2', false},
      {{"/dev/null", "/dev/null", "/dev/null"}, '3', true},
      {{"/dev/null", "/dev/null", "/dev/null"}, '4', false},
  };
  for (const PortCase& c : cases) {
    SCOPED_TRACE(std::string(1, c.typed) + " with " + std::to_string(c.ports.size()) + " ports");
    usePorts(c.ports);
    const int bellsBefore = console().bells;
    keys({keys::END, c.typed, keys::F2});
    if (!c.accepted) keys({keys::F1, 'x', keys::ESC});
    EXPECT_EQ(showPrintOptions(program()), c.accepted ? keys::F2 : keys::ESC);
    EXPECT_EQ(console().bells > bellsBefore, !c.accepted);
    EXPECT_EQ(printFlag(PRINTER_PORT), c.typed);
    printFlag(PRINTER_PORT) = '1';
  }
}

// A port the machine could have names the setting that would give it. The refusal stays
// on the status row until the next key (here: none left).
TEST_F(PrintOptionsTest, APortThatIsNotSetUpSaysHowToSetItUp) {
  usePorts({"/dev/null"});
  keys({keys::END, '2', keys::F2});
  EXPECT_THROW(showPrintOptions(program()), platform::KeyQueueExhausted);
  EXPECT_NE(statusRow().find("LPT2 is not set up: set NYTAX89_LPT2"), std::string::npos)
      << statusRow();
}

// The offsets take whole numbers from -99 to 999 and the set-up codes numbers up to 255;
// anything else keeps the cursor in the field and says what is allowed.
TEST_F(PrintOptionsTest, OffsetsAndSetupCodesOutsideTheirValuesAreRefused) {
  usePorts({"/dev/null"});
  // The set-up text is longer than what is typed: Ctrl-End clears its rest.
  struct TextCase {
    int downs;
    std::string typed;
    std::string fixed;
    const char* message;
  };
  const auto type = [&](const std::string& text) {
    console().pushText(text);
    if (text.size() > 3) keys({keys::CTRL_END});
  };
  const TextCase cases[] = {
      {10, "abc", "  5", "Invalid value: -99 to 999"},
      {11, "-1a", "-99", "Invalid value: -99 to 999"},
      {3, "\\999 X", "\\27 E", "Invalid value: codes \\0 to \\255"},
  };
  for (const TextCase& c : cases) {
    SCOPED_TRACE(c.typed);
    for (int i = 0; i < c.downs; ++i) keys({keys::DOWN});
    type(c.typed);
    keys({keys::TAB});
    EXPECT_THROW(showPrintOptions(program()), platform::KeyQueueExhausted);
    EXPECT_NE(statusRow().find(c.message), std::string::npos) << statusRow();
    // The refused text stays in the field until a right one replaces it.
    for (int i = 0; i < c.downs; ++i) keys({keys::DOWN});
    type(c.fixed);
    keys({keys::TAB, keys::ESC});
    EXPECT_EQ(showPrintOptions(program()), keys::ESC);
  }
  EXPECT_STREQ(program().options.printColumnOffsetText.data(), "  5");
  EXPECT_EQ(program().options.printColumnOffset, 5);
  EXPECT_EQ(program().options.printLineOffset, -99);
  EXPECT_EQ(std::string(program().options.printerSetup.data()).substr(0, 5), "\\27 E");
}

TEST_F(PrintOptionsTest, GoChecksEveryFieldAndPutsTheCursorOnTheFirstInvalidOne) {
  usePorts({"/dev/null"});
  printFlag(SUPPORT_FORM_LAYOUT) = '7';  // as an options file may hold it
  printFlag(COPIES_TO_PRINT) = '0';
  keys({keys::F2, '2', keys::F2, '3', keys::F2});
  EXPECT_EQ(showPrintOptions(program()), keys::F2);
  EXPECT_EQ(printFlag(SUPPORT_FORM_LAYOUT), '2');
  EXPECT_EQ(printFlag(COPIES_TO_PRINT), '3');
  EXPECT_GE(console().bells, 2);
}

TEST_F(PrintOptionsTest, CopiesMustBeOneToNine) {
  usePorts({"/dev/null"});
  // Down from the top: type, two layouts, setup text, all forms, to file, then copies.
  for (int i = 0; i < 6; ++i) keys({keys::DOWN});
  keys({'0', keys::F2, '9', keys::F2});
  EXPECT_EQ(showPrintOptions(program()), keys::F2);
  EXPECT_EQ(printFlag(COPIES_TO_PRINT), '9');
  EXPECT_GT(console().bells, 0);
}

TEST_F(PrintOptionsTest, LeavingTakesTheOffsetsAndTheCodesOfThePrinterType) {
  std::memcpy(program().options.printColumnOffsetText.data(), " -5", 4);
  std::memcpy(program().options.printLineOffsetText.data(), "12 ", 4);
  program().options.printerType = '5';
  keys({keys::ESC});
  EXPECT_EQ(showPrintOptions(program()), keys::ESC);
  EXPECT_EQ(program().options.printColumnOffset, -5);
  EXPECT_EQ(program().options.printLineOffset, 12);
  EXPECT_EQ(program().run.printerCodes, buildPrinterCodes('5'));
  EXPECT_NE(program().run.printerCodes, buildPrinterCodes('1'));
}

}  // namespace
}  // namespace nytax
