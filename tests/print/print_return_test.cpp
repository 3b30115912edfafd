// The print run: the printer set-up text, sets and copies per form, page-file mode, the
// PCL page setup, an empty selection, and Esc wherever the run can be stopped.
#include "print/print_return.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

#include "print/printer_setup.h"
#include "print/statements.h"
#include "print_fixture.h"

namespace nytax::testing {
namespace {

// Control bytes of the test page files. END_LINE closes a line, so "MAIN" followed by 221 comes
// out as printedLine("MAIN").
constexpr int END_LINE = 221;
// The byte after 225 is a field number: 225, 0 prints field 0 of the copy being printed.
constexpr int FIELD = 225;
// PAGE_START is followed by the character '1' where it is used, and it is where the pause of
// PAUSE_EACH_PAGE happens.
constexpr int PAGE_START = 228;

// A backslash starts a decimal number, and one space after the number is swallowed with it: "\27
// E" gives 0x1b and E. A carriage return is added at the end, but not after a zero byte or when
// nothing is left, so "AB\0 CD" gives just "AB". 300 wraps to 300 - 256 = 44, which is 0x2c.
TEST(PrinterSetupTest, TextBecomesBytes) {
  struct SetupCase {
    std::string_view text;
    std::string bytes;
  };
  const SetupCase cases[] = {
      {"\\27 E",
       "\x1b"
       "E\r"},
      {"\\12", "\f\r"},
      {"\\0", ""},  // the zero byte ends the bytes
      {"AB\\0 CD", "AB"},
      {"                                        ", ""},
      {"", ""},
      {"\\27 E\0\\12",
       "\x1b"
       "E\r"},                        // the text ends at its terminator
      {"\\300", "\x2c\r"},            // 300 wraps to a byte
      {"\\27\\38 x", "\x1b\x26x\r"},  // a backslash ends the number before it
  };
  for (const SetupCase& c : cases) {
    EXPECT_EQ(escaped(parsePrinterSetup(c.text)), escaped(c.bytes)) << escaped(c.text);
  }
  // Forty characters are cut to the limit, so the result never grows with the text.
  EXPECT_EQ(parsePrinterSetup(std::string(40, 'A')).size(), MAX_PRINTER_SETUP_BYTES);
}

class PrintReturnTest : public PrintTest {
 protected:
  // Each form gets a page file whose text names it, so the output shows which forms printed and in
  // which order. RES.P89 has a second layout, "//2", that says PAGE FILE, which lets a test see
  // which of the two layouts the run picked.
  PrintReturnTest() {
    test().writeFile("RES.P89", "//1MAIN" + bytes(END_LINE) + "//2PAGE FILE" + bytes(END_LINE));
    test().writeFile("CITY.P89", "//1CITY " + bytes(FIELD, 0, END_LINE));
    test().writeFile("EST.P89", "//1PAYMENTS" + bytes(END_LINE));
    firstCity_ = addCopy(CITY_TAX, 0, MONEY_ROW, "23");
    secondCity_ = addCopy(CITY_TAX, 0, PERCENT_ROW, "24");
    // The city layout prints field 0 after "CITY ", so these characters tell the two copies apart
    // as "CITY 1" and "CITY 2".
    setChar(firstCity_, 0, '1');
    setChar(secondCity_, 0, '2');
    statement_ = addCopy(STATEMENT, 0, ZERO_ROW, "25");
    setText(statement_, 2, "STATEMENT TITLE");
    payments_ = addCopy(PAYMENTS, 0, NUMBER_ROW, "27");
    setSetup("\\27 E");
  }

  // The array is zeroed first because memcpy brings no terminator and a shorter text would keep
  // the tail of a longer one. The text must fit the array.
  void setSetup(std::string_view text) {
    auto& setup = program().options.printerSetup;
    setup.fill('\0');
    std::memcpy(setup.data(), text.data(), text.size());
  }
  // Index 0 is the main form and the other indexes are the numbers addCopy returned. An empty list
  // leaves nothing selected.
  void selectOnly(std::initializer_list<int> copies) {
    program().run.selectedByCopy.fill('N');
    for (int copy : copies) program().run.selectedByCopy[copy] = 'Y';
  }
  // What the statements print on their own, for comparing with a whole run.
  std::string statementPages() {
    // Runs the real statement printer, takes what it appended after the earlier output, then puts
    // that output back. Only the printed text and the printed flags are restored; screen events
    // and polls stay. Call it after setting the print flags, so the pages are made under the same
    // settings as the run.
    const std::string before = printed();
    program().run.printedFlags.fill(' ');
    printStatements(program());
    std::string pages = printed().substr(before.size());
    printed() = before;
    // printStatements skips a statement flagged 'Y', so the flags must be blank again before the
    // run under test.
    program().run.printedFlags.fill(' ');
    return pages;
  }
  static std::string twice(const std::string& text) { return text + text; }

  int firstCity_ = 0;
  int secondCity_ = 0;
  int statement_ = 0;
  int payments_ = 0;
  const std::string setupBytes_ =
      "\x1b"
      "E\r";
};

// With copies per form, each form comes out twice before the next one starts, and the statements
// are repeated as one block between the cities and the payments. The setup bytes go out once.
TEST_F(PrintReturnTest, CopiesPerFormRepeatEachFormStatementsToo) {
  printFlag(COPIES_TO_PRINT) = '2';
  printFlag(COPIES_PER_FORM) = 'Y';
  const std::string statements = statementPages();
  // Guards the comparison below: if no statement printed, twice("") would match a run that left
  // the statements out.
  ASSERT_NE(statements.find("STATEMENT TITLE"), std::string::npos);
  EXPECT_EQ(printReturn(program()), PRINT_DONE);
  const std::string expected = setupBytes_ + twice(printedLine("MAIN")) +
                               twice(printedLine("CITY 1")) + twice(printedLine("CITY 2")) +
                               twice(statements) + twice(printedLine("PAYMENTS"));
  EXPECT_EQ(escaped(printed()), escaped(expected));
}

// Without copies per form the whole set is repeated in order, and each set starts with the setup
// bytes again.
TEST_F(PrintReturnTest, WholeReturnRepeatedWithoutCopiesPerForm) {
  printFlag(COPIES_TO_PRINT) = '2';
  printFlag(COPIES_PER_FORM) = 'N';
  const std::string statements = statementPages();
  EXPECT_EQ(printReturn(program()), PRINT_DONE);
  const std::string set = setupBytes_ + printedLine("MAIN") + printedLine("CITY 1") +
                          printedLine("CITY 2") + statements + printedLine("PAYMENTS");
  EXPECT_EQ(escaped(printed()), escaped(twice(set)));
}

// Two copies are asked for, yet one comes out, and it uses the "//2" layout.
TEST_F(PrintReturnTest, PageFileModeForcesItsSettingsForTheRunOnly) {
  printFlag(BUILD_PAGE_FILE) = 'Y';
  printFlag(COPIES_TO_PRINT) = '2';
  printFlag(EMPHASIS_CODES) = 'Y';
  // Taken after the three flags are set, so the last check shows that the run put back the user's
  // values, not the defaults.
  const Options before = program().options;
  selectOnly({0});
  EXPECT_EQ(printReturn(program()), PRINT_DONE);
  EXPECT_EQ(escaped(printed()), escaped(setupBytes_ + printedLine("PAGE FILE")));
  EXPECT_EQ(std::string_view(program().options.printFlags.data(), 14),
            std::string_view(before.printFlags.data(), 14));
}

TEST_F(PrintReturnTest, PclPageSetupOnlyForTheLaserJetOnPaper) {
  struct PclCase {
    char printerType;
    char pageFile;
    bool pageSetup;
  };
  // Type '5' gets the page setup, ahead of the user's setup bytes, and loses it once a page file
  // is built. Type '6' goes without it on paper too.
  const PclCase cases[] = {{'5', 'N', true}, {'6', 'N', false}, {'5', 'Y', false}};
  selectOnly({});
  for (const PclCase& c : cases) {
    printed().clear();
    setPrinterType(c.printerType);
    printFlag(BUILD_PAGE_FILE) = c.pageFile;
    EXPECT_EQ(printReturn(program()), PRINT_DONE);
    const std::string expected = std::string(c.pageSetup ? PCL_PAGE_SETUP : "") + setupBytes_;
    EXPECT_EQ(escaped(printed()), escaped(expected)) << c.printerType << c.pageFile;
  }
}

TEST_F(PrintReturnTest, NothingChosenStillInitialisesThePrinter) {
  selectOnly({});
  EXPECT_EQ(printReturn(program()), PRINT_DONE);
  EXPECT_EQ(escaped(printed()), escaped(setupBytes_));
}

TEST_F(PrintReturnTest, EveryCopyCanBeChosen) {
  // Starting from 'N' makes sure that each 'Y' comes from selectAllCopies.
  program().run.selectedByCopy.fill('N');
  selectAllCopies(program());
  EXPECT_EQ(std::string(program().run.selectedByCopy.begin(), program().run.selectedByCopy.end()),
            std::string(MAX_COPIES, 'Y'));
}

// Line ended, page fed, then the ESC/P reset codes of printer type 1.
const std::string ESCP_ENDING =
    "\r\n\f\x1b@\x12\x1b-0\x1bT\x1bH\x1b"
    "2";

// Esc in the main form leaves no part of MAIN in the output. A printer then gets the line end,
// form feed and reset codes, while a file gets nothing after the setup bytes.
TEST_F(PrintReturnTest, EscStopsTheRunAndResetsAPrinter) {
  struct EscapeCase {
    const char* name;
    char printToFile;
    std::string ending;
  };
  const EscapeCase cases[] = {{"printer", 'N', ESCP_ENDING}, {"file", 'Y', ""}};
  for (const EscapeCase& c : cases) {
    printed().clear();
    // The poll count carries on between runs, so it must restart for the third poll to come round
    // again in the second case.
    screen().polls = 0;
    screen().escapeAtPoll = 3;  // within the main form's layout
    printFlag(PRINT_TO_FILE) = c.printToFile;
    EXPECT_EQ(printReturn(program()), PRINT_ESCAPE) << c.name;
    EXPECT_EQ(escaped(printed()), escaped(setupBytes_ + c.ending)) << c.name;
  }
}

// The payments are selected too, to show that an Esc in the statements also stops the forms that
// would follow.
TEST_F(PrintReturnTest, EscDuringStatementsEndsTheRun) {
  selectOnly({statement_, payments_});
  screen().escapeAtPoll = 1;
  EXPECT_EQ(printReturn(program()), PRINT_ESCAPE);
  EXPECT_EQ(escaped(printed()), escaped(setupBytes_ + ESCP_ENDING));
}

TEST_F(PrintReturnTest, EscAtThePagePauseEndsTheRun) {
  // Replaces the main layout with one that starts a page, so the pause comes before MAIN is
  // printed. The single "wait" event shows that the run doesn't pause again after Esc.
  test().writeFile("RES.P89", "//1" + bytes(PAGE_START, '1') + "MAIN" + bytes(END_LINE));
  printFlag(PAUSE_EACH_PAGE) = 'Y';
  screen().escapeAtWait = true;
  EXPECT_EQ(printReturn(program()), PRINT_ESCAPE);
  EXPECT_EQ(escaped(printed()), escaped(setupBytes_ + ESCP_ENDING));
  EXPECT_EQ(std::count(screen().events.begin(), screen().events.end(), "wait"), 1);
}

}  // namespace
}  // namespace nytax::testing
