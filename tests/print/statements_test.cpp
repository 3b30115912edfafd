// Attaching statements: pages with the name line, the titles, lines and nested
// statements in their place, totals, page headers repeated, page-file mode and Esc.
#include "print/statements.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "print/name_lines.h"
#include "print_fixture.h"

namespace nytax::testing {
namespace {

const std::string CR_LF = "\r\n";
const std::string RULE = printedLine("") + std::string(80, '=') + CR_LF;

// Builds an 80-column line from texts at zero-based positions. A text must end within the 80
// columns, or replace would make the line longer: the number "123-45-6789" at 64 fills columns 64
// to 74.
std::string placed(std::initializer_list<std::pair<size_t, std::string_view>> texts) {
  std::string line(80, ' ');
  for (const auto& [position, text] : texts) line.replace(position, text.size(), text);
  return line + CR_LF;
}

// Also cuts a text longer than the width, since resize works both ways.
std::string padded(std::string_view text, size_t width) {
  std::string padded(text);
  padded.resize(width, ' ');
  return padded;
}

// A line of a statement: the description field (30 wide) at 5, the amount at 46.
std::string statementLine(std::string_view description, std::string_view amount) {
  return placed({{5, padded(description, 30)}, {46, amount}});
}

class StatementTest : public PrintTest {
 protected:
  // The name lines are built from the fields of copy 0, so buildNameLines must come after they are
  // set. It gives the "JOHN SMITH" that the page headers expect.
  StatementTest() {
    setText(0, 0, "JOHN");
    setText(0, 1, "SMITH");
    setText(0, 2, "123-45-6789");
    buildNameLines(program());
  }

  // Attaches a new statement to a field of its parent and returns its copy number. Field 0 holds
  // the caption and field 2 the title, though on paper the title comes first.
  int addStatement(int parent, int parentField, const char* title) {
    const int statement = addCopy(STATEMENT, parent, parentField, "23");
    setText(statement, 0, std::string("CAPTION OF ") + title);
    setText(statement, 2, title);
    return statement;
  }
  // A line takes two rows, the description and then its amount, and amounts are in cents: 10000
  // prints as 100.00.
  void setLine(int statement, int descriptionRow, const char* description, int32_t amount) {
    setText(statement, descriptionRow, description);
    setAmount(statement, descriptionRow + 1, amount);
  }

  static std::string titles(const char* title) {
    return CR_LF + padded(title, 40) + CR_LF + padded(std::string("CAPTION OF ") + title, 40) +
           CR_LF;
  }
  // The form feed leads the header only on a later page; the first page starts without one.
  static std::string paperHeader(bool formFeed) {
    return std::string(formFeed ? "\f" : "") + CR_LF + "(1989)  Other Supporting Detail" + CR_LF +
           CR_LF + placed({{5, "JOHN SMITH"}, {64, "123-45-6789"}}) + RULE;
  }
  static std::string total(std::string_view amount) {
    return printedLine("") + statementLine("TOTAL", amount) + RULE;
  }
};

// The lines of INNER take the place of the outer line they support, without titles or a total of
// their own. INNER hangs from row 6, the amount row of the second line, so REPAIRS comes between
// RENT at row 3 and the line at row 9.
TEST_F(StatementTest, NestedStatementsPrintInTheLineTheySupport) {
  const int outer = addStatement(0, MONEY_ROW, "OUTER");
  // The total is printed from field 1, not added up: the four printed lines make 176.00, but the
  // total reads 175.00.
  setAmount(outer, 1, 17500);
  setLine(outer, 3, "RENT", 10000);
  const int inner = addStatement(outer, 6, "INNER");
  setLine(inner, 3, "REPAIRS", 2500);
  setLine(outer, 7, "", 0);     // blank and zero: skipped
  setLine(outer, 9, "", 5000);  // an amount without description prints
  setLine(outer, 36, "SECOND PAGE ROWS", 100);

  EXPECT_EQ(printStatements(program()), PRINT_DONE);
  const std::string expected =
      paperHeader(false) + titles("OUTER") + statementLine("RENT", "     100.00") +
      statementLine("REPAIRS", "      25.00") + statementLine("", "      50.00") +
      statementLine("SECOND PAGE ROWS", "       1.00") + total("     175.00") + "\f";
  EXPECT_EQ(escaped(printed()), escaped(expected));
  // The nested statement is marked as well, so it isn't printed a second time on its own.
  EXPECT_EQ(program().run.printedFlags[inner], 'Y');
  EXPECT_EQ(program().run.printedFlags[outer], 'Y');
  EXPECT_EQ(screen().events,
            (std::vector<std::string>{"clear 11-11", "11,26 Printing Attaching Statements"}));
}

// Rounded to dollars, lines and totals of no whole dollars print blank as zero does, and a
// carry into the sign keeps the amount in its column.
TEST_F(StatementTest, AmountsOfNoWholeDollarsPrintAsZeroWhenRounding) {
  program().options.roundToDollars = 'Y';
  const int statement = addStatement(0, MONEY_ROW, "CENTS");
  // -24 cents rounds to zero, so the total is blank, and so is the line of 49 cents. -73 rounds to
  // -1 and prints as "-1.". Rounded amounts are 9 characters wide instead of 11.
  setAmount(statement, 1, -24);
  setLine(statement, 3, "INTEREST", 49);
  setLine(statement, 5, "FEE", -73);

  EXPECT_EQ(printStatements(program()), PRINT_DONE);
  const std::string expected = paperHeader(false) + titles("CENTS") +
                               statementLine("INTEREST", "         ") +
                               statementLine("FEE", "      -1.") + total("         ") + "\f";
  EXPECT_EQ(escaped(printed()), escaped(expected));
}

TEST_F(StatementTest, AnOverriddenLinePrintsItsOwnAmount) {
  const int outer = addStatement(0, MONEY_ROW, "OUTER");
  const int inner = addStatement(outer, 4, "INNER");
  setLine(inner, 3, "REPAIRS", 2500);
  setLine(outer, 3, "TYPED OVER", 3000);
  // The flag is added with |= because the same byte also holds the number of the attached
  // statement. The line then prints its own 30.00, and INNER follows after the total with its own
  // titles, on the same page.
  status(outer, 4) |= STATUS_OVERRIDE;

  EXPECT_EQ(printStatements(program()), PRINT_DONE);
  const std::string expected = paperHeader(false) + titles("OUTER") +
                               statementLine("TYPED OVER", "      30.00") + total("           ") +
                               titles("INNER") + statementLine("REPAIRS", "      25.00") +
                               total("           ") + "\f";
  EXPECT_EQ(escaped(printed()), escaped(expected));
}

TEST_F(StatementTest, AStatementAttachedToTwoLinesPrintsOnce) {
  const int outer = addStatement(0, MONEY_ROW, "OUTER");
  const int inner = addStatement(outer, 4, "INNER");
  setLine(inner, 3, "REPAIRS", 2500);
  // Writing the copy number into a second amount row attaches the same statement there too. Its
  // lines print at the first place, and the second line, with no text or amount, leaves nothing.
  status(outer, 6) = static_cast<uint8_t>(inner);

  EXPECT_EQ(printStatements(program()), PRINT_DONE);
  const std::string expected = paperHeader(false) + titles("OUTER") +
                               statementLine("REPAIRS", "      25.00") + total("           ") +
                               "\f";
  EXPECT_EQ(escaped(printed()), escaped(expected));
}

TEST_F(StatementTest, OnlyChosenStatementsNotPrintedYetArePrinted) {
  const int chosen = addStatement(0, MONEY_ROW, "CHOSEN");
  const int left = addStatement(0, MONEY_ROW, "LEFT OUT");
  const int done = addStatement(0, MONEY_ROW, "DONE");
  // Each of these two lines rules out one statement: the first is not selected, the second counts
  // as already printed.
  program().run.selectedByCopy[left] = 'N';
  program().run.printedFlags[done] = 'Y';
  EXPECT_EQ(printStatements(program()), PRINT_DONE);
  EXPECT_EQ(escaped(printed()),
            escaped(paperHeader(false) + titles("CHOSEN") + total("           ") + "\f"));
  EXPECT_EQ(program().run.printedFlags[chosen], 'Y');

  printed().clear();
  // CHOSEN was flagged 'Y' by the first call, and now nothing is selected either, so no header is
  // started.
  program().run.selectedByCopy.fill('N');
  EXPECT_EQ(printStatements(program()), PRINT_DONE);
  EXPECT_EQ(printed(), "");  // no statement: no form feed either
}

TEST_F(StatementTest, ALongStatementRepeatsTheHeaderAndItsTitles) {
  const int outer = addStatement(0, MONEY_ROW, "OUTER");
  const int inner = addStatement(outer, 4, "INNER");
  int row = 3;
  // Rows go up by two and jump from 31 to 36 and from 64 to 69, which makes three blocks of 15
  // lines: 3 to 31, 36 to 64 and 69 to 97.
  for (int line = 0; line < 45; ++line, row = row + 2 == 33 ? 36 : row + 2 == 66 ? 69 : row + 2) {
    setLine(inner, row, ("INNER " + std::to_string(line)).c_str(), 100);
    // The first outer line stays empty because its amount row, 4, is where INNER is attached.
    if (line > 0) setLine(outer, row, ("OUTER " + std::to_string(line)).c_str(), 100);
  }

  EXPECT_EQ(printStatements(program()), PRINT_DONE);
  const std::string& out = printed();
  // The header, the outer titles and the 45 inner lines make 54 lines; the outer lines
  // follow until more than 57 lines are on the page.
  const std::string repeat =
      paperHeader(true) + titles("OUTER") + statementLine("OUTER 5", "       1.00");
  const size_t second = out.find(repeat);
  ASSERT_NE(second, std::string::npos) << escaped(out);
  // 54 lines plus OUTER 1 to OUTER 4 make 58, the first count above 57, so the page breaks after
  // OUTER 4 and OUTER 5 opens the next one.
  const std::string before = statementLine("OUTER 4", "       1.00");
  EXPECT_EQ(out.substr(second - before.size(), before.size()), before);
  // The first header sits where it would without a form feed. The search from second + 10 starts
  // past the beginning of the repeated one, so it proves there is no third page.
  EXPECT_EQ(out.find("(1989)"), paperHeader(false).find("(1989)"));
  EXPECT_EQ(out.find("(1989)", second + 10), std::string::npos);
  EXPECT_EQ(out.back(), '\f');
}

// The header has a marker line and blank lines in place of the paper title, and no form feed
// follows the total.
TEST_F(StatementTest, PageFileHeadersCarryTheStatementMarkerAndNoFormFeeds) {
  printFlag(BUILD_PAGE_FILE) = 'Y';
  const int outer = addStatement(0, MONEY_ROW, "OUTER");
  setLine(outer, 3, "RENT", 10000);
  EXPECT_EQ(printStatements(program()), PRINT_DONE);
  const std::string header = CR_LF + "\\\\N89STMT1" + CR_LF + CR_LF + CR_LF + CR_LF + CR_LF +
                             placed({{70, "1989"}}) + CR_LF + CR_LF +
                             placed({{5, "JOHN SMITH"}, {64, "123-45-6789"}}) + RULE;
  EXPECT_EQ(escaped(printed()),
            escaped(header + titles("OUTER") + statementLine("RENT", "     100.00") +
                    total("           ")));
}

TEST_F(StatementTest, EscStopsTheStatements) {
  const int outer = addStatement(0, MONEY_ROW, "OUTER");
  setLine(outer, 3, "RENT", 10000);
  setLine(outer, 5, "FOOD", 10000);
  // The third poll comes after RENT is printed, so FOOD, the total and the closing form feed are
  // all left out. No reset codes appear here; they show up only in the tests that go through
  // printReturn.
  screen().escapeAtPoll = 3;
  EXPECT_EQ(printStatements(program()), PRINT_ESCAPE);
  EXPECT_EQ(escaped(printed()),
            escaped(paperHeader(false) + titles("OUTER") + statementLine("RENT", "     100.00")));
}

}  // namespace
}  // namespace nytax::testing
