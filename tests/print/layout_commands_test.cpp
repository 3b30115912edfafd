// Each layout command in line-composed sections (variants 1 and 2, lines built in the
// line buffer) and in direct sections (variants 3 and 4, bytes sent at once).
#include <gtest/gtest.h>

#include <string>

#include "print/form_class.h"
#include "print/print_copy.h"
#include "print_fixture.h"

namespace nytax::testing {
namespace {

// Command bytes as they stand in a layout. Some take operands: COLUMN, FIELD and PAGE_START one
// byte, REPEAT a character and a count, CHECK three bytes ending in the character to compare, and
// KEYWORD a name closed by an asterisk.
constexpr int LINE_START = 220;
constexpr int LINE_END = 221;
constexpr int COLUMN = 223;
constexpr int FIELD = 225;
constexpr int CHECK = 226;
constexpr int KEYWORD = 227;
constexpr int PAGE_START = 228;
constexpr int CONDENSED_ON = 229;
constexpr int UNDERLINE_ON = 238;
constexpr int UNDERLINE_OFF = 239;
constexpr int PAGE_END = 240;
constexpr int RESET = 241;
constexpr int REPEAT = 242;

const std::string CR_LF = "\r\n";

// Runs a layout through the whole path from file to printed bytes. Flags, printer type and offsets
// set by a test stay in force for its later printMain calls, so the order of the checks within a
// test matters.
class LayoutCommandTest : public PrintTest {
 protected:
  // Prints the main form from a layout of one section of `variant`.
  std::string printMain(char variant, const std::string& body) {
    printFlag(MAIN_FORM_LAYOUT) = variant;
    // The layout begins with two slashes and the variant digit, which open the section; the body
    // follows directly. The file has to be in place before printCopy runs.
    test().writeFile(layoutFileName(program(), MAIN, variant), std::string("//") + variant + body);
    setFormClass(program(), MAIN);
    // Output piles up between calls, so it is emptied here and the result holds the bytes of this
    // run alone.
    printed().clear();
    EXPECT_EQ(printCopy(program(), 0), PRINT_DONE);
    // GoogleTest evaluates the message only when the check fails, so reports[0] is not read from
    // an empty list.
    EXPECT_TRUE(screen().reports.empty()) << screen().reports[0];
    return printed();
  }
};

// In a line buffer, line start only moves the position back: X replaces A and B and C remain. A
// direct section sends a carriage return instead, and the earlier characters are already on their
// way to the printer.
TEST_F(LayoutCommandTest, LineStartAndEnd) {
  EXPECT_EQ(escaped(printMain('1', "ABC" + bytes(LINE_START) + "X" + bytes(LINE_END))),
            escaped(printedLine("XBC")));
  EXPECT_EQ(escaped(printMain('3', "ABC" + bytes(LINE_START) + "X" + bytes(LINE_END))),
            escaped("ABC\rX\r\n"));
}

TEST_F(LayoutCommandTest, ColumnsInLineComposedSections) {
  struct ColumnCase {
    char variant;
    int offset;
    int column;
    size_t position;
  };
  // The position is column - 1, plus the offset in variant 2, and not below 0. For column 10,
  // offset 3 gives 12, -8 gives 1, -9 gives 0, and -20 would give -11 and is held at 0.
  const ColumnCase cases[] = {
      {'1', 0, 10, 9},  {'1', 5, 10, 9},  // the offset moves variant 2 only
      {'1', 0, 1, 0},   {'1', 0, 0, 0},   // before column 1 is column 1
      {'2', 3, 10, 12}, {'2', -20, 10, 0}, {'2', -9, 10, 0}, {'2', -8, 10, 1},
  };
  for (const ColumnCase& c : cases) {
    program().options.printColumnOffset = c.offset;
    const std::string line = std::string(c.position, ' ') + "X";
    EXPECT_EQ(escaped(printMain(c.variant, bytes(COLUMN, c.column) + "X" + bytes(LINE_END))),
              escaped(printedLine(line)))
        << c.variant << " offset " << c.offset << " column " << c.column;
  }
}

// The spaces are counted from the left edge, which the carriage return restores: column 4 is three
// spaces, column 1 none.
TEST_F(LayoutCommandTest, ColumnsInDirectSectionsAreSpacesAfterACarriageReturn) {
  EXPECT_EQ(escaped(printMain('3', bytes(COLUMN, 1) + "X")), escaped("\rX"));
  EXPECT_EQ(escaped(printMain('3', bytes(COLUMN, 4) + "X")), escaped("\r   X"));
}

TEST_F(LayoutCommandTest, FieldsCheckMarksAndKeywordsInBothKindsOfSection) {
  setAmount(0, MONEY_ROW, 123456);
  setChar(0, FILING_ROW, '2');
  setText(0, 1, "SMITH");
  setText(0, 0, "JOHN");
  // Commands 225 and 243 both print this amount, right-aligned in 11 characters. A check mark
  // prints X when the field holds the given character. The second check, for '1', does not match
  // and adds nothing, not even a space, so the bar follows the X directly.
  const std::string body = bytes(FIELD, MONEY_ROW) + "|" + bytes(243, MONEY_ROW) + "|" +
                           bytes(CHECK, FILING_ROW, 0, '2') + bytes(CHECK, FILING_ROW, 0, '1') +
                           "|" + bytes(KEYWORD) + "YNAME*|";
  const std::string text = "   1,234.56|   1,234.56|X|SMITH, JOHN|";
  EXPECT_EQ(escaped(printMain('1', body + bytes(LINE_END))), escaped(printedLine(text)));
  EXPECT_EQ(escaped(printMain('4', body)), escaped(text));
}

// The line keeps its 80 printable columns and the control byte comes on top: 2 + 1 + 2 + 76 is 81
// bytes before the line end. Cutting the line at 80 bytes would lose its last column.
TEST_F(LayoutCommandTest, AnInsertedControlByteMakesTheLineOneByteLonger) {
  const std::string line =
      "AB\x0f"
      "CD" +
      std::string(76, ' ') + "\r\n";
  EXPECT_EQ(escaped(printMain('1', "AB" + bytes(CONDENSED_ON) + "CD" + bytes(LINE_END))),
            escaped(line));
  // Columns count past the inserted byte: the text stays where the layout puts it.
  const std::string placed = "\x0f" + std::string(9, ' ') + "X" + std::string(70, ' ') + "\r\n";
  EXPECT_EQ(escaped(printMain('1', bytes(CONDENSED_ON, COLUMN, 10) + "X" + bytes(LINE_END))),
            escaped(placed));
  EXPECT_EQ(escaped(printMain('3', "AB" + bytes(CONDENSED_ON) + "CD")), escaped("AB\x0f"
                                                                                "CD"));
}

// Bytes 222, 244 and 254 go out unchanged and lengthen the line as control bytes do: three
// letters, three codes and 77 spaces make 83. Byte 255 produces nothing in either kind of section.
TEST_F(LayoutCommandTest, RawCodesTakeTheirPlaceInTheLine) {
  const std::string line =
      "A\xde"
      "B\xf4"
      "C\xfe" +
      std::string(77, ' ') + "\r\n";
  EXPECT_EQ(escaped(printMain('1', "A" + bytes(222) + "B" + bytes(244) + "C" + bytes(254) +
                                       bytes(255, LINE_END))),
            escaped(line));
  EXPECT_EQ(escaped(printMain('3', "A" + bytes(224, 255) + "B")), escaped("A\xe0"
                                                                          "B"));
}

TEST_F(LayoutCommandTest, PrinterCodeCommandsSendTheirEntries) {
  struct CodeCase {
    int command;
    std::string sent;
  };
  // Some literals are split because a hex escape takes in any hex digit after it: "\x1b" followed
  // directly by 2 would be read as one escape. The entry with a zero byte is given its length, or
  // the string would end at the zero.
  const CodeCase cases[] = {
      {229, "\x0f"},
      {230, "\x12"},
      {231, "\x1bG"},
      {232, "\x1bH"},
      {233, "\x1bS\x01"},
      {234, "\x1bT"},
      {235, std::string("\x1bS\0", 3)},
      {236,
       "\x1b"
       "2"},
      {237,
       "\x1b"
       "3\x12"},
  };
  for (const CodeCase& c : cases) {
    EXPECT_EQ(escaped(printMain('3', bytes(c.command))), escaped(c.sent)) << c.command;
  }
  // For printer type '6' these commands send nothing at all.
  setPrinterType('6');
  EXPECT_EQ(escaped(printMain('3', bytes(229, 231, 237))), "");
}

TEST_F(LayoutCommandTest, PrinterResetOnlyWhenPrintingToThePrinter) {
  const std::string reset =
      "\x1b@\x12\x1b-0\x1bT\x1bH\x1b"
      "2";
  EXPECT_EQ(escaped(printMain('3', bytes(RESET))), escaped(reset));
  // The reset bytes come in addition to the full 80 spaces of the line.
  EXPECT_EQ(escaped(printMain('1', bytes(RESET, LINE_END))),
            escaped(reset + std::string(80, ' ') + CR_LF));
  // This flag stays set, so the check for printing to a file comes last.
  printFlag(PRINT_TO_FILE) = 'Y';
  EXPECT_EQ(escaped(printMain('3', bytes(RESET))), "");
}

TEST_F(LayoutCommandTest, UnderlineCodesFollowTheSettingsAndTheSection) {
  const std::string body = bytes(UNDERLINE_ON) + "U" + bytes(UNDERLINE_OFF);
  // Line-composed: only with emphasis codes, inserted into the line.
  EXPECT_EQ(escaped(printMain('1', body + bytes(LINE_END))), escaped(printedLine("U")));
  printFlag(EMPHASIS_CODES) = 'Y';
  // The two codes add six bytes, while U and 79 spaces still make 80 columns.
  EXPECT_EQ(escaped(printMain('1', body + bytes(LINE_END))),
            escaped("\x1b-1U\x1b-0" + std::string(79, ' ') + CR_LF));
  setPrinterType('5');
  EXPECT_EQ(escaped(printMain('1', body + bytes(LINE_END))),
            escaped("\x1b&dDU\x1b&d@" + std::string(79, ' ') + CR_LF));
  // Direct: the LaserJet bytes are sent.
  EXPECT_EQ(escaped(printMain('4', body)), escaped("\x1b&dDU\x1b&d@"));
  // The dot-matrix direct variant always underlines.
  printFlag(EMPHASIS_CODES) = 'N';
  setPrinterType('1');
  EXPECT_EQ(escaped(printMain('3', body)), escaped("\x1b-1U\x1b-0"));
  // With printer type '1' and emphasis codes off, variant 4 sends the bare text, where variant 3
  // above still sends its codes.
  EXPECT_EQ(escaped(printMain('4', body)), escaped("U"));
}

TEST_F(LayoutCommandTest, RepeatedCharactersAndUnderlinedSpaces) {
  // The count gives the extra copies: '*' with 3 prints four, and a count of 0 prints one.
  EXPECT_EQ(escaped(printMain(
                '1', bytes(REPEAT, '*', 3, REPEAT, ' ', 0, REPEAT, '-', 0) + bytes(LINE_END))),
            escaped(printedLine("**** -")));
  // While underline is on and no codes are sent, repeated spaces become underscores: count 2 gives
  // three of them. After underline off, count 1 gives two plain spaces.
  EXPECT_EQ(
      escaped(printMain('1', bytes(UNDERLINE_ON, REPEAT, ' ', 2, UNDERLINE_OFF, REPEAT, ' ', 1) +
                                 "|" + bytes(LINE_END))),
      escaped(printedLine("___  |")));
  // A LaserJet underlines the spaces itself.
  setPrinterType('5');
  printFlag(EMPHASIS_CODES) = 'Y';
  EXPECT_EQ(escaped(printMain('4', bytes(UNDERLINE_ON, REPEAT, ' ', 2))), escaped("\x1b&dD   "));
}

// Page end flushes a line that had no line end of its own: a composed line is padded and closed, a
// direct one gets just the form feed. In a page file the page opens with a marker line ending in
// the page number, and an empty line takes the place of the form feed.
TEST_F(LayoutCommandTest, PageEndPrintsTheLineThenAFormFeedOrANewLine) {
  EXPECT_EQ(escaped(printMain('1', "LAST" + bytes(PAGE_END))), escaped(printedLine("LAST") + "\f"));
  EXPECT_EQ(escaped(printMain('3', "LAST" + bytes(PAGE_END))), escaped("LAST\f"));
  printFlag(BUILD_PAGE_FILE) = 'Y';
  EXPECT_EQ(escaped(printMain('1', bytes(PAGE_START, '1') + "LAST" + bytes(PAGE_END))),
            escaped("\\\\IT2011\r\n" + printedLine("LAST") + CR_LF));
}

// The page number on the screen comes from the byte after the page start command. The event order
// is the point here: the prompt must stand before the wait, and be cleared before the progress
// text appears.
TEST_F(LayoutCommandTest, PageStartShowsProgressAndPausesWhenAsked) {
  printFlag(PAUSE_EACH_PAGE) = 'Y';
  printMain('1', bytes(PAGE_START, '2'));
  const std::vector<std::string> expected = {
      "clear 3-22",
      "11,26 Ready to print PAGE ",
      "11,46 2",
      "11,48 of ",
      "11,51 RESIDENT RETURN",
      "13,26 Strike any key when ready to continue...",
      "wait",
      "clear 11-13",
      "11,26 Printing page ",
      "11,40 2",
      "11,42 of ",
      "11,45 RESIDENT RETURN",
  };
  EXPECT_EQ(screen().events, expected);
}

// The count starts afresh at each page start, so an offset of 2 drops A and B from both pages and
// leaves C twice. With -2, two bare line ends are added, not lines of 80 spaces. Variant 1 ignores
// the offset.
TEST_F(LayoutCommandTest, LineOffsetDropsOrAddsLinesAtTheTopOfEachPageOfVariantTwo) {
  const std::string page = bytes(PAGE_START, '1') + "A" + bytes(LINE_END) + "B" + bytes(LINE_END) +
                           "C" + bytes(LINE_END);
  program().options.printLineOffset = 2;
  EXPECT_EQ(escaped(printMain('2', page + page)), escaped(printedLine("C") + printedLine("C")));
  EXPECT_EQ(escaped(printMain('1', page)),
            escaped(printedLine("A") + printedLine("B") + printedLine("C")));
  program().options.printLineOffset = -2;
  EXPECT_EQ(escaped(printMain('2', page)),
            escaped(CR_LF + CR_LF + printedLine("A") + printedLine("B") + printedLine("C")));
}

TEST_F(LayoutCommandTest, PositionsStayInsideTheLineBuffer) {
  // 120 inserted bytes make the longest line: 199 bytes, the last column at 198.
  std::string inserted(120, static_cast<char>(CONDENSED_ON));
  const std::string line = std::string(120, '\x0f') + std::string(78, ' ') + "X" + CR_LF;
  // Column 250 is held at the last position, so X lands there and Y and Z are dropped.
  EXPECT_EQ(escaped(printMain('1', inserted + bytes(COLUMN, 250) + "XYZ" + bytes(LINE_END))),
            escaped(line));
  // Text running past the end is dropped; so are control bytes with no room left.
  EXPECT_EQ(escaped(printMain('1', bytes(COLUMN, 198) + "ABCD" + bytes(CONDENSED_ON, LINE_END))),
            escaped(printedLine("")));
  // A count of 255 means 256 characters, more than the buffer holds; 80 of them are printed.
  EXPECT_EQ(escaped(printMain('1', bytes(REPEAT, 'x', 255) + bytes(LINE_END))),
            escaped(printedLine(std::string(80, 'x'))));
}

// A zero byte takes a column like any other character. Both strings are built with an explicit
// length, because a plain literal would end after the A.
TEST_F(LayoutCommandTest, ZeroBytesOfTheLayoutAreSentWithTheLine) {
  EXPECT_EQ(escaped(printMain('1', std::string("A\0B", 3) + bytes(LINE_END))),
            escaped(printedLine(std::string("A\0B", 3))));
}

}  // namespace
}  // namespace nytax::testing
