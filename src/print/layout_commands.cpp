#include "print/layout_commands.h"

#include <array>
#include <string>
#include <string_view>

#include "forms/byte_reader.h"
#include "forms/screen_tables.h"
#include "print/field_print_format.h"
#include "print/keywords.h"
#include "print/line_buffer.h"
#include "print/page_start.h"
#include "print/print_output.h"
#include "print/print_store.h"
#include "print/section_output.h"

namespace nytax {
namespace {

// These values are the bytes found in the layouts, so they cannot be renumbered. 229 to 237 must
// also stay consecutive, because they index PRINTER_CODE_OF_COMMAND.
enum LayoutCommand : uint8_t {
  LINE_START = 220,
  LINE_END = 221,
  RAW_BYTE = 222,
  COLUMN = 223,
  RAW_BYTE_2 = 224,
  FIELD = 225,
  CHECK_MARK = 226,
  KEYWORD = 227,
  PAGE_START = 228,
  CONDENSED_ON = 229,
  CONDENSED_OFF = 230,
  DOUBLE_STRIKE_ON = 231,
  DOUBLE_STRIKE_OFF = 232,
  SUBSCRIPT_ON = 233,
  SCRIPT_OFF = 234,
  SUPERSCRIPT_ON = 235,
  SIXTH_INCH_SPACING = 236,
  FINE_SPACING = 237,
  UNDERLINE_ON = 238,
  UNDERLINE_OFF = 239,
  PAGE_END = 240,
  PRINTER_RESET = 241,
  REPEAT = 242,
  FIELD_2 = 243,
  FIRST_RAW_RUN = 244,
  LAST_RAW_RUN = 254,
  NOTHING = 255,
};

constexpr char KEYWORD_END = '*';
constexpr int WORK_AREA_FIRST_ROW = 3;
constexpr int WORK_AREA_LAST_ROW = 22;
// Room kept for a keyword's characters: more than the longest keyword, so a longer one
// stays unknown instead of matching a shorter one.
constexpr size_t KEYWORD_ROOM = 8;
constexpr std::string_view PCL_UNDERLINE_ON = "\x1b&dD";
constexpr std::string_view PCL_UNDERLINE_OFF = "\x1b&d@";

bool flag(const PrintStore& print, int position) {
  return print.options.printFlags[position] == 'Y';
}

// The line and column offset settings apply in this section only.
bool inVariantTwo(const PrintRun& run) { return run.currentSection == '2'; }

void endLine(PrintStore& print) {
  PrintRun& run = print.run;
  if (!inLineComposedSection(run)) {
    sendPrintByte(print, CARRIAGE_RETURN);
    sendPrintByte(print, LINE_FEED);
  } else if (inVariantTwo(run) && run.pageLineNumber < print.options.printLineOffset) {
    blankLineBuffer(run);  // the first lines of a page are dropped to shift the page up
  } else {
    printLineBuffer(print);
  }
  if (inVariantTwo(run)) ++run.pageLineNumber;
  run.insertedCount = 0;
  run.linePosition = 0;
}

void moveToColumn(PrintStore& print, int column) {
  PrintRun& run = print.run;
  if (!inLineComposedSection(run)) {
    sendPrintByte(print, CARRIAGE_RETURN);
    for (int i = 1; i < column; ++i) sendPrintByte(print, ' ');
    return;
  }
  int position = column + run.insertedCount;
  if (inVariantTwo(run)) position += print.options.printColumnOffset;
  setLinePosition(run, position - 1);
}

bool printField(PrintStore& print, ByteReader& layout) {
  uint8_t field = 0;
  if (!layout.next(field)) return false;
  emitText(print, formatFieldForPrint(print, field));
  return true;
}

bool fieldStartsWith(PrintStore& print, int field, uint8_t character) {
  const ScreenTables& tables = print.screens;
  if (field > print.formTypes[tables.screenTablesType].lastField) return false;
  const uint8_t* storage = tables.currentFields ? tables.currentFields[field].storage : nullptr;
  return storage != nullptr && storage[0] == character;
}

// Field number, a byte of no meaning, then the character that makes the field checked.
bool printCheckMark(PrintStore& print, ByteReader& layout) {
  uint8_t field = 0;
  uint8_t ignored = 0;
  uint8_t character = 0;
  if (!layout.next(field) || !layout.next(ignored) || !layout.next(character)) return false;
  if (fieldStartsWith(print, field, character)) emitByte(print, 'X');
  return true;
}

// False when the layout ends before the keyword's end mark.
bool readKeyword(ByteReader& layout, std::string& keyword) {
  uint8_t byte = 0;
  while (layout.next(byte)) {
    if (byte == KEYWORD_END) return true;
    // Characters beyond the room are still read, up to the end mark, so the rest of a long name is
    // not taken for layout text.
    if (keyword.size() < KEYWORD_ROOM) keyword += static_cast<char>(byte);
  }
  return false;
}

bool printKeyword(PrintStore& print, ByteReader& layout, int copyIndex) {
  std::string keyword;
  if (!readKeyword(layout, keyword)) return false;
  emitText(print, expandKeyword(print, keyword, copyIndex));
  return true;
}

bool startPage(PrintStore& print, ByteReader& layout, int formType) {
  uint8_t pageByte = 0;
  if (!layout.next(pageByte)) return false;
  const auto page = static_cast<char>(pageByte);
  PrintRun& run = print.run;
  run.insertedCount = 0;
  run.linePosition = 0;
  run.pageLineNumber = 0;
  run.screen->clearRows(WORK_AREA_FIRST_ROW, WORK_AREA_LAST_ROW);
  if (flag(print, PAUSE_EACH_PAGE) && pauseBeforePage(print, formType, page)) {
    run.escapeAtPause = true;
    return true;
  }
  showPageProgress(print, formType, page);
  if (flag(print, BUILD_PAGE_FILE)) writePageMarker(print, formType, page);
  if (inVariantTwo(run)) {
    for (int i = print.options.printLineOffset; i < 0; ++i) newLine(print);
  }
  return true;
}

void endPage(PrintStore& print) {
  PrintRun& run = print.run;
  if (inLineComposedSection(run)) printLineBuffer(print);
  if (flag(print, BUILD_PAGE_FILE)) {
    newLine(print);
  } else {
    sendPrintByte(print, FORM_FEED);
  }
  run.insertedCount = 0;
  run.pageLineNumber = 0;
}

// Underline codes go out when the settings ask for them, and always in the dot-matrix
// direct variant, whose layouts rely on them.
bool underlineCodesWanted(const PrintStore& print) {
  return flag(print, EMPHASIS_CODES) || print.run.currentSection == '3';
}

void setUnderline(PrintStore& print, bool on) {
  if (underlineCodesWanted(print)) {
    if (print.options.printerType == PRINTER_TYPE_PCL) {
      emitControlBytes(print, on ? PCL_UNDERLINE_ON : PCL_UNDERLINE_OFF);
    } else {
      sendPrinterCode(print, on ? CODE_UNDERLINE_ON : CODE_UNDERLINE_OFF);
    }
  }
  print.run.underlineOn = on;
}

void resetPrinter(PrintStore& print) {
  if (flag(print, PRINT_TO_FILE)) return;
  for (int entry : {CODE_PRINTER_SPECIFIC, CODE_CONDENSED_OFF, CODE_UNDERLINE_OFF, CODE_SCRIPT_OFF,
                    CODE_DOUBLE_STRIKE_OFF, CODE_SIXTH_INCH_SPACING}) {
    sendPrinterCode(print, entry);
  }
}

// A character and a count: the character count + 1 times. On a dot-matrix printer an
// underlined run of spaces prints as underscores.
bool repeatCharacter(PrintStore& print, ByteReader& layout) {
  uint8_t character = 0;
  uint8_t count = 0;
  if (!layout.next(character) || !layout.next(count)) return false;
  if (print.run.underlineOn && character == ' ' && print.options.printerType != PRINTER_TYPE_PCL) {
    character = '_';
  }
  for (int i = 0; i <= count; ++i) emitByte(print, character);
  return true;
}

// The PrinterCodes entry of each command from 229 to 237.
constexpr std::array<int, FINE_SPACING - CONDENSED_ON + 1> PRINTER_CODE_OF_COMMAND = {
    CODE_CONDENSED_ON,      CODE_CONDENSED_OFF,      CODE_DOUBLE_STRIKE_ON,
    CODE_DOUBLE_STRIKE_OFF, CODE_SUBSCRIPT_ON,       CODE_SCRIPT_OFF,
    CODE_SUPERSCRIPT_ON,    CODE_SIXTH_INCH_SPACING, CODE_FINE_SPACING,
};

// These commands take no arguments; the command byte itself is what gets emitted.
bool isRawByte(uint8_t command) {
  return command == RAW_BYTE || command == RAW_BYTE_2 ||
         (command >= FIRST_RAW_RUN && command <= LAST_RAW_RUN);
}

// A line starts with a carriage return, except in a composed line: that is sent whole at its
// end.
void startLine(PrintStore& print) {
  PrintRun& run = print.run;
  if (!inLineComposedSection(run)) sendPrintByte(print, CARRIAGE_RETURN);
  run.linePosition = 0;
}

// The column is the command's operand; false when the layout ends before it.
bool moveToOperandColumn(PrintStore& print, ByteReader& layout) {
  uint8_t column = 0;
  if (!layout.next(column)) return false;
  moveToColumn(print, column);
  return true;
}

// The commands of the printer's modes send their printer codes; any other command does
// nothing.
void sendModeCode(PrintStore& print, uint8_t command) {
  if (command >= CONDENSED_ON && command <= FINE_SPACING) {
    sendPrinterCode(print, PRINTER_CODE_OF_COMMAND[command - CONDENSED_ON]);
  }
}

}  // namespace

bool runLayoutCommand(PrintStore& print, ByteReader& layout, int formType, int copyIndex,
                      uint8_t command) {
  if (isRawByte(command)) {
    // In a composed line the byte takes its place among the line's characters.
    emitControlByte(print, command);
    return true;
  }
  switch (command) {
    case LINE_START:
      startLine(print);
      return true;
    case LINE_END:
      endLine(print);
      return true;
    case COLUMN:
      return moveToOperandColumn(print, layout);
    case FIELD:
    case FIELD_2:
      return printField(print, layout);
    case CHECK_MARK:
      return printCheckMark(print, layout);
    case KEYWORD:
      return printKeyword(print, layout, copyIndex);
    case PAGE_START:
      return startPage(print, layout, formType);
    case UNDERLINE_ON:
    case UNDERLINE_OFF:
      setUnderline(print, command == UNDERLINE_ON);
      return true;
    case PAGE_END:
      endPage(print);
      return true;
    case PRINTER_RESET:
      resetPrinter(print);
      return true;
    case REPEAT:
      return repeatCharacter(print, layout);
    case NOTHING:
      return true;
    default:
      sendModeCode(print, command);
      return true;
  }
}

}  // namespace nytax
