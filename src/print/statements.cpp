/*
 * Prints the statement forms of a return as 80-column lines, with page headers, totals and form
 * feeds. printStatements goes through the copies by index and hands each one due to
 * printStatement, whose lines come from printStatementLines; that calls itself where a line has a
 * supporting statement, so the detail appears in place of the line. Rows are read from whichever
 * copy is current, so a copy must be made current first. The run's printedFlags keep a statement
 * from printing twice, and statementLineCount decides when a header is due.
 */
#include "print/statements.h"

#include <cstdint>
#include <string>
#include <string_view>

#include "forms/field_kinds.h"
#include "forms/field_value.h"
#include "forms/screen_tables.h"
#include "print/current_copy.h"
#include "print/field_print_format.h"
#include "print/main_form_texts.h"
#include "print/print_output.h"
#include "print/print_store.h"

namespace nytax {
namespace {

// Positions in the 80-column statement line where descriptions and amounts start.
constexpr int DESCRIPTION_COLUMN = 5;
constexpr int AMOUNT_COLUMN = 46;
constexpr int NAME_COLUMN = 5;
constexpr int SSN_COLUMN = 64;
constexpr int SSN_LENGTH = 11;
constexpr int YEAR_COLUMN = 70;

// The statement form's rows: caption, total, title, then description and amount pairs
// (3/4 to 31/32, 36/37 to 64/65, 69/70 on); each of its pages repeats the first three.
constexpr int CAPTION_ROW = 0;
constexpr int TOTAL_ROW = 1;
constexpr int TITLE_ROW = 2;
constexpr int FIRST_DESCRIPTION_ROW = 3;

// A new page is due, and comes without a form feed before it.
constexpr int16_t NEW_PAGE_DUE = 99;
// The highest line counts at which a statement may still start, and a line may still print,
// without a new header; NEW_PAGE_DUE is above both, so it forces one.
constexpr int16_t STATEMENT_ROOM = 55;
constexpr int16_t LINE_ROOM = 57;

constexpr std::string_view STATEMENT_PAGE_MARKER = "\\\\N89STMT1";
constexpr std::string_view PAGE_TITLE = "(1989)  Other Supporting Detail";

// Steps over the repeated heading rows: 31 + 2 gives 33, which becomes 36, and 64 + 2 gives 66,
// which becomes 69.
int nextDescriptionRow(int row) {
  const int next = row + 2;
  if (next == 33) return 36;
  if (next == 66) return 69;
  return next;
}

bool buildingPageFile(const PrintStore& print) {
  return print.options.printFlags[BUILD_PAGE_FILE] == 'Y';
}

std::string blankLine() { return std::string(PRINT_COLUMNS, ' '); }

// Positions count from 0, and text past the last column is dropped, so the line keeps its length.
void placeAt(std::string& line, int position, std::string_view text) {
  for (char c : text) {
    if (position >= PRINT_COLUMNS) break;
    line[position++] = c;
  }
}

void printStatementTitles(PrintStore& print) {
  newLine(print);
  printLine(print, formatFieldForPrint(print, TITLE_ROW));
  printLine(print, formatFieldForPrint(print, CAPTION_ROW));
}

int32_t amountAt(const PrintStore& print, int row) {
  const FieldDescriptor& field = print.screens.currentFields[row];
  if (kindValueSize(field.kind, field.width) != 4) return 0;
  return readFieldLong(field);
}

// The statement supporting the amount of a line, or 0. An overridden line keeps its own
// amount, and a statement printed already (attached to another line too) is not repeated.
int supportingStatementOf(const PrintStore& print, int amountRow) {
  const uint8_t status = print.screens.currentFieldStatus[amountRow];
  if (status & STATUS_OVERRIDE) return 0;
  // The masked bits are a copy index with 0 for none, so copy 0 cannot be attached to a line.
  const int attached = status & STATUS_COPY_MASK;
  if (attached == 0 || attached > print.copies.lastCopyIndex) return 0;
  if (print.copies[attached].formType != FORM_STATEMENT) return 0;
  return attached;
}

void printStatementLine(PrintStore& print, int descriptionRow) {
  const std::string description = formatFieldForPrint(print, descriptionRow);
  // An amount without a description still prints; only a line lacking both is left out.
  if (isBlank(description) && amountAt(print, descriptionRow + 1) == 0) return;
  std::string line = blankLine();
  placeAt(line, DESCRIPTION_COLUMN, description);
  placeAt(line, AMOUNT_COLUMN, formatFieldForPrint(print, descriptionRow + 1));
  printLine(print, line);
}

void printStatementTotal(PrintStore& print) {
  std::string line = blankLine();
  printLine(print, line);
  placeAt(line, DESCRIPTION_COLUMN, "TOTAL");
  placeAt(line, AMOUNT_COLUMN, formatFieldForPrint(print, TOTAL_ROW));
  printLine(print, line);
}

bool isStatementDue(const PrintStore& print, int copyIndex) {
  const PrintRun& run = print.run;
  return print.copies[copyIndex].formType == FORM_STATEMENT && run.printedFlags[copyIndex] == ' ' &&
         run.selectedByCopy[copyIndex] == 'Y';
}

}  // namespace

void printRuleLine(PrintStore& print) {
  printLine(print, blankLine());
  printLine(print, std::string(PRINT_COLUMNS, '='));
}

void printStatementHeader(PrintStore& print) {
  PrintRun& run = print.run;
  if (buildingPageFile(print)) {
    newLine(print);
    printLine(print, STATEMENT_PAGE_MARKER);
    for (int i = 0; i < 4; ++i) newLine(print);
    std::string year = blankLine();
    placeAt(year, YEAR_COLUMN, "1989");
    printLine(print, year);
    newLine(print);
    // Set rather than added to: this replaces NEW_PAGE_DUE or the old page's count, and the lines
    // below count on from it.
    run.statementLineCount = 6;
  } else {
    // The first page of a pass follows no statement page, so it skips the feed.
    if (run.statementLineCount != NEW_PAGE_DUE) sendPrintByte(print, FORM_FEED);
    newLine(print);
    printLine(print, PAGE_TITLE);
    run.statementLineCount = 2;
  }
  newLine(print);
  std::string names = blankLine();
  placeAt(names, NAME_COLUMN, run.jointNameLine);
  // Placed after the name so that a long name cannot cover it.
  placeAt(names, SSN_COLUMN, mainFormText(print, TAXPAYER_SSN).substr(0, SSN_LENGTH));
  printLine(print, names);
  printRuleLine(print);
}

int printStatementLines(PrintStore& print, int copyIndex) {
  PrintRun& run = print.run;
  if (!makeCopyCurrent(print, copyIndex)) return PRINT_DONE;
  // Marked before its lines print, so statements attached to each other in a circle cannot recurse
  // without end.
  run.printedFlags[copyIndex] = 'Y';
  const int lastField = print.formTypes[FORM_STATEMENT].lastField;
  // Stopping before lastField keeps the amount row, row + 1, within the form.
  for (int row = FIRST_DESCRIPTION_ROW; row < lastField; row = nextDescriptionRow(row)) {
    if (run.screen->escapePressed()) return PRINT_ESCAPE;
    if (run.statementLineCount > LINE_ROOM) {
      printStatementHeader(print);
      printStatementTitles(print);
    }
    const int supporting = supportingStatementOf(print, row + 1);
    if (supporting == 0) {
      printStatementLine(print, row);
      continue;
    }
    if (run.printedFlags[supporting] == 'Y') continue;
    if (printStatementLines(print, supporting) == PRINT_ESCAPE) return PRINT_ESCAPE;
    // The nested call left another copy current; the remaining rows and the total need this one
    // again.
    makeCopyCurrent(print, copyIndex);
  }
  return PRINT_DONE;
}

int printStatement(PrintStore& print, int copyIndex) {
  if (!makeCopyCurrent(print, copyIndex)) return PRINT_DONE;
  if (print.run.statementLineCount > STATEMENT_ROOM) printStatementHeader(print);
  printStatementTitles(print);
  if (printStatementLines(print, copyIndex) == PRINT_ESCAPE) return PRINT_ESCAPE;
  printStatementTotal(print);
  printRuleLine(print);
  ++print.run.copiesPrinted;
  return PRINT_DONE;
}

int printStatements(PrintStore& print) {
  PrintRun& run = print.run;
  run.screen->clearRows(11, 11);
  run.screen->showText(11, 26, "Printing Attaching Statements");
  run.statementLineCount = NEW_PAGE_DUE;
  bool printed = false;
  for (int i = 0; i <= print.copies.lastCopyIndex && i < MAX_COPIES; ++i) {
    if (!isStatementDue(print, i)) continue;
    if (run.screen->escapePressed()) return PRINT_ESCAPE;
    printed = true;
    if (printStatement(print, i) == PRINT_ESCAPE) return PRINT_ESCAPE;
  }
  // A header feeds out only the page before it, so the last page needs its own feed, and a pass
  // that printed nothing must not eject a blank one.
  if (printed && !buildingPageFile(print)) sendPrintByte(print, FORM_FEED);
  return PRINT_DONE;
}

}  // namespace nytax
