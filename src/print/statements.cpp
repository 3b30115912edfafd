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
constexpr int16_t STATEMENT_ROOM = 55;
constexpr int16_t LINE_ROOM = 57;

constexpr std::string_view STATEMENT_PAGE_MARKER = "\\\\N89STMT1";
constexpr std::string_view PAGE_TITLE = "(1989)  Other Supporting Detail";

int nextDescriptionRow(int row) {
  const int next = row + 2;
  if (next == 33) return 36;
  if (next == 66) return 69;
  return next;
}

bool buildingPageFile(const PrintStore& program) {
  return program.options.printFlags[BUILD_PAGE_FILE] == 'Y';
}

std::string blankLine() { return std::string(PRINT_COLUMNS, ' '); }

void placeAt(std::string& line, int position, std::string_view text) {
  for (char c : text) {
    if (position >= PRINT_COLUMNS) break;
    line[position++] = c;
  }
}

void printStatementTitles(PrintStore& program) {
  newLine(program);
  printLine(program, formatFieldForPrint(program, TITLE_ROW));
  printLine(program, formatFieldForPrint(program, CAPTION_ROW));
}

int32_t amountAt(const PrintStore& program, int row) {
  const FieldDescriptor& field = program.screens.currentFields[row];
  if (kindValueSize(field.kind, field.width) != 4) return 0;
  return readFieldLong(field);
}

// The statement supporting the amount of a line, or 0. An overridden line keeps its own
// amount, and a statement printed already (attached to another line too) is not repeated.
int supportingStatementOf(const PrintStore& program, int amountRow) {
  const uint8_t status = program.screens.currentFieldStatus[amountRow];
  if (status & STATUS_OVERRIDE) return 0;
  const int attached = status & STATUS_COPY_MASK;
  if (attached == 0 || attached > program.copies.lastCopyIndex) return 0;
  if (program.copies[attached].formType != FORM_STATEMENT) return 0;
  return attached;
}

void printStatementLine(PrintStore& program, int descriptionRow) {
  const std::string description = formatFieldForPrint(program, descriptionRow);
  if (isBlank(description) && amountAt(program, descriptionRow + 1) == 0) return;
  std::string line = blankLine();
  placeAt(line, DESCRIPTION_COLUMN, description);
  placeAt(line, AMOUNT_COLUMN, formatFieldForPrint(program, descriptionRow + 1));
  printLine(program, line);
}

void printStatementTotal(PrintStore& program) {
  std::string line = blankLine();
  printLine(program, line);
  placeAt(line, DESCRIPTION_COLUMN, "TOTAL");
  placeAt(line, AMOUNT_COLUMN, formatFieldForPrint(program, TOTAL_ROW));
  printLine(program, line);
}

bool isStatementDue(const PrintStore& program, int copyIndex) {
  const PrintRun& run = program.print;
  return program.copies[copyIndex].formType == FORM_STATEMENT &&
         run.printedFlags[copyIndex] == ' ' && run.selectedByCopy[copyIndex] == 'Y';
}

}  // namespace

void printRuleLine(PrintStore& program) {
  printLine(program, blankLine());
  printLine(program, std::string(PRINT_COLUMNS, '='));
}

void printStatementHeader(PrintStore& program) {
  PrintRun& run = program.print;
  if (buildingPageFile(program)) {
    newLine(program);
    printLine(program, STATEMENT_PAGE_MARKER);
    for (int i = 0; i < 4; ++i) newLine(program);
    std::string year = blankLine();
    placeAt(year, YEAR_COLUMN, "1989");
    printLine(program, year);
    newLine(program);
    run.statementLineCount = 6;
  } else {
    if (run.statementLineCount != NEW_PAGE_DUE) sendPrintByte(program, FORM_FEED);
    newLine(program);
    printLine(program, PAGE_TITLE);
    run.statementLineCount = 2;
  }
  newLine(program);
  std::string names = blankLine();
  placeAt(names, NAME_COLUMN, run.jointNameLine);
  placeAt(names, SSN_COLUMN, mainFormText(program, TAXPAYER_SSN).substr(0, SSN_LENGTH));
  printLine(program, names);
  printRuleLine(program);
}

int printStatementLines(PrintStore& program, int copyIndex) {
  PrintRun& run = program.print;
  if (!makeCopyCurrent(program, copyIndex)) return PRINT_DONE;
  run.printedFlags[copyIndex] = 'Y';
  const int lastField = program.formTypes[FORM_STATEMENT].lastField;
  for (int row = FIRST_DESCRIPTION_ROW; row < lastField; row = nextDescriptionRow(row)) {
    if (run.screen->escapePressed()) return PRINT_ESCAPE;
    if (run.statementLineCount > LINE_ROOM) {
      printStatementHeader(program);
      printStatementTitles(program);
    }
    const int supporting = supportingStatementOf(program, row + 1);
    if (supporting == 0) {
      printStatementLine(program, row);
      continue;
    }
    if (run.printedFlags[supporting] == 'Y') continue;
    if (printStatementLines(program, supporting) == PRINT_ESCAPE) return PRINT_ESCAPE;
    makeCopyCurrent(program, copyIndex);
  }
  return PRINT_DONE;
}

int printStatement(PrintStore& program, int copyIndex) {
  if (!makeCopyCurrent(program, copyIndex)) return PRINT_DONE;
  if (program.print.statementLineCount > STATEMENT_ROOM) printStatementHeader(program);
  printStatementTitles(program);
  if (printStatementLines(program, copyIndex) == PRINT_ESCAPE) return PRINT_ESCAPE;
  printStatementTotal(program);
  printRuleLine(program);
  ++program.print.copiesPrinted;
  return PRINT_DONE;
}

int printStatements(PrintStore& program) {
  PrintRun& run = program.print;
  run.screen->clearRows(11, 11);
  run.screen->showText(11, 26, "Printing Attaching Statements");
  run.statementLineCount = NEW_PAGE_DUE;
  bool printed = false;
  for (int i = 0; i <= program.copies.lastCopyIndex && i < MAX_COPIES; ++i) {
    if (!isStatementDue(program, i)) continue;
    if (run.screen->escapePressed()) return PRINT_ESCAPE;
    printed = true;
    if (printStatement(program, i) == PRINT_ESCAPE) return PRINT_ESCAPE;
  }
  if (printed && !buildingPageFile(program)) sendPrintByte(program, FORM_FEED);
  return PRINT_DONE;
}

}  // namespace nytax
