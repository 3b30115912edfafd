#include "dialogs/print_options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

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
  EXPECT_EQ(program().print.printerCodes, buildPrinterCodes('5'));
  EXPECT_NE(program().print.printerCodes, buildPrinterCodes('1'));
}

}  // namespace
}  // namespace nytax
