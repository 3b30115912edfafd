// Printing a copy from its layout file: the file chosen by the variant, the sections, the
// "/" rules, Esc, the end of the file anywhere, and what a missing layout tells the user.
#include "print/print_copy.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "print/form_class.h"
#include "print_fixture.h"

namespace nytax::testing {
namespace {

constexpr int END_LINE = 221;
// Followed by a column counted from 1: after A/ the bytes COLUMN, 5 leave two blanks, so B lands
// in the fifth place.
constexpr int COLUMN = 223;
// Followed by the row number of a field in the form, counted from 0.
constexpr int FIELD = 225;
constexpr int KEYWORD = 227;

class PrintCopyTest : public PrintTest {
 protected:
  // The file name must be the one the print flags select for this form, otherwise the copy finds
  // no layout. The form class is set before each print because printCopy gets just the program and
  // the copy index.
  int printLayout(int copyIndex, const std::string& fileName, const std::string& layout) {
    test().writeFile(fileName, layout);
    setFormClass(program(), program().copies[copyIndex].formType);
    return printCopy(program(), copyIndex);
  }
  // Copy 0 is the resident main form the fixture starts with; its layout is RES.P89 under flags
  // '1' and '2', but DOTRES.P89 under '3'.
  int printMain(const std::string& layout) { return printLayout(0, "RES.P89", layout); }
};

TEST_F(PrintCopyTest, OnlyTheChosenVariantsSectionPrints) {
  const std::string layout =
      "//1ONE" + bytes(END_LINE) + "//2TWO" + bytes(END_LINE) + "//3THREE" + bytes(END_LINE);
  printFlag(MAIN_FORM_LAYOUT) = '2';
  EXPECT_EQ(printMain(layout), PRINT_DONE);
  EXPECT_EQ(escaped(printed()), escaped(printedLine("TWO")));
  EXPECT_TRUE(screen().reports.empty());
}

// If the section chosen by the first file were still open, BEFORE would print ahead of AFTER.
TEST_F(PrintCopyTest, EachLayoutFileStartsOutsideEverySection) {
  printMain("//1FIRST" + bytes(END_LINE));
  printed().clear();
  printMain("BEFORE" + bytes(END_LINE) + "//1AFTER" + bytes(END_LINE));
  EXPECT_EQ(escaped(printed()), escaped(printedLine("AFTER")));
}

TEST_F(PrintCopyTest, SlashRules) {
  struct SlashCase {
    std::string layout;
    std::string line;
  };
  // In the last case a skipped COLUMN must not swallow the next byte: it would take the first
  // slash, the marker of section 1 would be lost and X would not print.
  const SlashCase cases[] = {
      // A single slash is a character; the byte after it is handled as usual.
      {"//1A/B" + bytes(END_LINE), "A/B"},
      {"//1A/" + bytes(COLUMN, 5) + "B" + bytes(END_LINE), "A/  B"},
      // In a skipped section a slash prints nothing.
      {"//2A/B//1C" + bytes(END_LINE), "C"},
      // The byte after the section character is a byte like any other.
      {"//1/" + bytes(END_LINE), "/"},
      // Arguments of a skipped command are plain bytes: two slashes among them are a marker.
      {"//2" + bytes(COLUMN) + "//1X" + bytes(END_LINE), "X"},
  };
  for (const SlashCase& c : cases) {
    // The sink collects everything printed, so each case has to start with it empty.
    printed().clear();
    printMain(c.layout);
    EXPECT_EQ(escaped(printed()), escaped(printedLine(c.line))) << escaped(c.layout);
  }
}

// Flag '3' leads a supporting form to section 4 of the HP file. DOTCRED.P89 is a decoy that would
// print DOT if the main form's rule were used.
TEST_F(PrintCopyTest, SupportingFormsPrintTheirLaserJetLayoutForVariantThree) {
  const int credits = addCopy(CREDITS, 0, MONEY_ROW, "23");
  printFlag(SUPPORT_FORM_LAYOUT) = '3';
  test().writeFile("DOTCRED.P89", "//3DOT");
  EXPECT_EQ(printLayout(credits, "HPCRED.P89", "//3THREE//4FOUR"), PRINT_DONE);
  // This section's text arrives as it stands, without padding to 80 columns or a line end.
  EXPECT_EQ(printed(), "FOUR");
}

// The same flag '3' picks section 3 of the DOT file here, and its text is also printed unpadded.
TEST_F(PrintCopyTest, MainFormsUseTheDotPrefixForVariantThree) {
  printFlag(MAIN_FORM_LAYOUT) = '3';
  EXPECT_EQ(printLayout(0, "DOTRES.P89", "//3DIRECT"), PRINT_DONE);
  EXPECT_EQ(printed(), "DIRECT");
}

// Both layout flags are set to something other than '1', so neither can be what selects section 1.
TEST_F(PrintCopyTest, StatementsAndPaymentsAlwaysUseVariantOne) {
  printFlag(MAIN_FORM_LAYOUT) = '4';
  printFlag(SUPPORT_FORM_LAYOUT) = '2';
  const int payments = addCopy(PAYMENTS, 0, MONEY_ROW, "23");
  EXPECT_EQ(
      printLayout(payments, "EST.P89", "//2TWO" + bytes(END_LINE) + "//1ONE" + bytes(END_LINE)),
      PRINT_DONE);
  EXPECT_EQ(escaped(printed()), escaped(printedLine("ONE")));
  // Statements are checked through the variant alone; no statement layout is printed here.
  EXPECT_EQ(layoutVariantOf(program().options, formClassOf(STATEMENT)), '1');
}

// A program whose installed data folder holds a layout of its own.
class InstalledLayoutTest : public PrintTest {
 protected:
  // The folder goes into the environment when the program is built, so every test of this class
  // sees it.
  InstalledLayoutTest() : PrintTest({{"NYTAX89_DATA", dataFolder().string()}}) {}
  static void SetUpTestSuite() {
    std::ofstream out(dataFolder() / "RES.P89", std::ios::binary);
    out << "//1INSTALLED" << static_cast<char>(END_LINE);
  }
  static void TearDownTestSuite() { std::filesystem::remove_all(dataFolder()); }
  static const std::filesystem::path& dataFolder() {
    // Created on first use and then kept, so the constructor, the suite setup and the teardown all
    // mean the same folder.
    static const std::filesystem::path folder = makeTempFolder();
    return folder;
  }
};

// The same program prints twice, which shows that the lookup is repeated for each copy and not
// remembered from the first.
TEST_F(InstalledLayoutTest, LayoutsAreLookedUpInTheCurrentFolderFirstThenTheDataFolder) {
  setFormClass(program(), MAIN);
  EXPECT_EQ(printCopy(program(), 0), PRINT_DONE);
  EXPECT_EQ(escaped(printed()), escaped(printedLine("INSTALLED")));
  printed().clear();
  test().writeFile("RES.P89", "//1CURRENT" + bytes(END_LINE));
  EXPECT_EQ(printCopy(program(), 0), PRINT_DONE);
  EXPECT_EQ(escaped(printed()), escaped(printedLine("CURRENT")));
}

// The result is still PRINT_DONE, so the caller sees an ordinary finished copy and the report is
// the one sign of trouble.
TEST_F(PrintCopyTest, AMissingLayoutIsReportedAndPrintingGoesOn) {
  setFormClass(program(), MAIN);
  EXPECT_EQ(printCopy(program(), 0), PRINT_DONE);
  EXPECT_EQ(printed(), "");
  ASSERT_EQ(screen().reports.size(), 1u);
  EXPECT_EQ(screen().reports[0], "Print layout RES.P89 not found for RESIDENT RETURN");
}

TEST_F(PrintCopyTest, ALayoutWithoutTheChosenSectionIsReported) {
  printFlag(MAIN_FORM_LAYOUT) = '2';
  EXPECT_EQ(printMain("//1ONE" + bytes(END_LINE)), PRINT_DONE);
  EXPECT_EQ(printed(), "");
  ASSERT_EQ(screen().reports.size(), 1u);
  EXPECT_EQ(screen().reports[0], "Print layout RES.P89 has no section 2 for RESIDENT RETURN");
  // An options file that never set the variant: the message names its code, no zero byte.
  screen().reports.clear();
  printFlag(MAIN_FORM_LAYOUT) = '\0';
  EXPECT_EQ(printMain("//1ONE" + bytes(END_LINE)), PRINT_DONE);
  EXPECT_EQ(screen().reports,
            std::vector<std::string>{
                "Print layout RES.P89 has no section of code 0 for RESIDENT RETURN"});
}

// The end of the file anywhere ends the copy without a fault of its own; one inside a
// command's arguments or a section marker shows the layout is damaged, and the copy counts
// as left out.
TEST_F(PrintCopyTest, TheEndOfTheFileAnywhereEndsTheCopyCleanly) {
  const std::string firstLine = "//1AB" + bytes(END_LINE);
  struct EndingCase {
    std::string ending;
    bool damaged;
  };
  const EndingCase endings[] = {{"", false},
                                {"/", false},
                                {"//1", false},
                                {"//", true},
                                {bytes(COLUMN), true},
                                {bytes(FIELD), true},
                                {bytes(KEYWORD) + "NAM", true},
                                {bytes(226, MONEY_ROW), true},
                                {bytes(228), true},
                                {bytes(242, 'x'), true}};
  for (const EndingCase& c : endings) {
    printed().clear();
    screen().reports.clear();
    program().run.copiesPrinted = 0;
    program().run.copiesLeftOut = 0;
    EXPECT_EQ(printMain(firstLine + c.ending), PRINT_DONE) << escaped(c.ending);
    EXPECT_EQ(escaped(printed()), escaped(printedLine("AB"))) << escaped(c.ending);
    const std::vector<std::string> damage = {
        "Print layout RES.P89 for RESIDENT RETURN: damaged, it ends inside a command"};
    EXPECT_EQ(screen().reports, c.damaged ? damage : std::vector<std::string>{})
        << escaped(c.ending);
    EXPECT_EQ(program().run.copiesPrinted, c.damaged ? 0 : 1) << escaped(c.ending);
    EXPECT_EQ(program().run.copiesLeftOut, c.damaged ? 1 : 0) << escaped(c.ending);
  }
}

// Only a regular file of at most 1 MiB is read as a layout; anything else in its place is
// refused at once, so a pipe without a writer or an endless device cannot hold the run.
TEST_F(PrintCopyTest, LayoutsThatAreNoRegularFilesAreRefusedAtOnce) {
  const std::filesystem::path layout = test().folder() / "RES.P89";
  struct RefusalCase {
    const char* what;
    std::function<void()> make;
    std::string report;
  };
  const std::string forMain = "Print layout RES.P89 for RESIDENT RETURN: ";
  const RefusalCase cases[] = {
      {"a FIFO", [&] { ASSERT_EQ(::mkfifo(layout.c_str(), 0600), 0); },
       forMain + "not a regular file"},
      {"/dev/zero", [&] { std::filesystem::create_symlink("/dev/zero", layout); },
       forMain + "not a regular file"},
      {"/dev/urandom", [&] { std::filesystem::create_symlink("/dev/urandom", layout); },
       forMain + "not a regular file"},
      {"a folder", [&] { std::filesystem::create_directory(layout); },
       forMain + "not a regular file"},
      {"a file over 1 MiB",
       [&] { std::ofstream(layout, std::ios::binary) << std::string((1 << 20) + 1, 'A'); },
       forMain + "larger than 1048576 bytes"},
      {"an empty file", [&] { std::ofstream(layout, std::ios::binary).flush(); },
       forMain + "empty"},
  };
  setFormClass(program(), MAIN);
  for (const RefusalCase& c : cases) {
    std::filesystem::remove_all(layout);
    c.make();
    screen().reports.clear();
    program().run.copiesLeftOut = 0;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(printCopy(program(), 0), PRINT_DONE) << c.what;
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1)) << c.what;
    EXPECT_EQ(printed(), "") << c.what;
    EXPECT_EQ(screen().reports, std::vector<std::string>{c.report}) << c.what;
    EXPECT_EQ(program().run.copiesLeftOut, 1) << c.what;
  }
}

TEST_F(PrintCopyTest, EscStopsTheCopyAndTheLayoutIsClosedEveryTime) {
  // The fourth poll comes before the line is complete, so nothing has reached the printer when the
  // copy stops.
  screen().escapeAtPoll = 4;
  const std::string layout = "//1ABCDEFGH" + bytes(END_LINE);
  // More runs than the files a program may hold open at once.
  for (int run = 0; run < 20; ++run) {
    // The fake answers Esc from the fourth poll onward, so without this reset later runs would
    // stop at their first poll.
    screen().polls = 0;
    printed().clear();
    ASSERT_EQ(printMain(layout), PRINT_ESCAPE) << "run " << run;
  }
  EXPECT_EQ(printed(), "");
  screen().escapeAtPoll = 0;
  EXPECT_EQ(printMain(layout), PRINT_DONE);
  EXPECT_EQ(escaped(printed()), escaped(printedLine("ABCDEFGH")));
}

// The first layout ends with no END_LINE and leaves text at column 70 of the unfinished line; the
// second copy must still print 80 blanks.
TEST_F(PrintCopyTest, EveryCopyStartsOnABlankLineWithUnderliningOff) {
  printMain("//1" + bytes(COLUMN, 70) + "LEFT OVER" + bytes(238));
  printed().clear();
  printMain("//1" + bytes(242, ' ', 1, END_LINE));
  EXPECT_EQ(escaped(printed()), escaped(printedLine("")));
}

TEST_F(PrintCopyTest, EachCopyPrintsItsOwnValues) {
  const int first = addCopy(CITY_TAX, 0, MONEY_ROW, "23");
  const int second = addCopy(CITY_TAX, 0, MONEY_ROW, "23");
  setChar(first, 0, '1');
  setChar(second, 0, '2');
  test().writeFile("CITY.P89", "//1" + bytes(FIELD, 0, END_LINE));
  // Going back to the second copy shows that its value survives while the other copy of the same
  // form type is current.
  for (int copy : {second, first, second}) {
    setFormClass(program(), CITY_TAX);
    EXPECT_EQ(printCopy(program(), copy), PRINT_DONE);
  }
  EXPECT_EQ(escaped(printed()), escaped(printedLine("2") + printedLine("1") + printedLine("2")));
}

}  // namespace
}  // namespace nytax::testing
