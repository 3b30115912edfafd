#pragma once
// The state of a print run: where its bytes go and what it shows, the printer's codes, the
// line being composed, the page and layout section being printed, which copies are chosen
// and printed, and the name texts of the return.
#include <array>
#include <cstdint>
#include <string>

#include "forms/form_copy.h"
#include "print/print_screen.h"
#include "print/print_sink.h"
#include "print/printer_codes.h"

namespace nytax {

// A printed line shows 80 columns. The line being composed has room for more: control
// bytes inserted into it take room but no columns.
constexpr int PRINT_COLUMNS = 80;
constexpr int PRINT_LINE_SIZE = 199;

// The section a layout is in before its first section marker: none, so nothing prints.
constexpr char NO_SECTION = '\0';

// What printing returns when the user pressed Esc (the key's code), and otherwise.
constexpr int PRINT_ESCAPE = 27;
constexpr int PRINT_DONE = 1;

// Form classes: the main forms, the statement-like forms printed in variant 1 only, and
// the other supporting forms.
constexpr char FORM_CLASS_MAIN = 'X';
constexpr char FORM_CLASS_FIXED = 'Y';
constexpr char FORM_CLASS_SUPPORT = 'N';

struct PrintRun {
  PrintRun() = default;
  PrintRun(const PrintRun&) = delete;
  PrintRun& operator=(const PrintRun&) = delete;

  // Null: the bytes go nowhere. The sink and the screen belong to whoever runs the print.
  PrintSink* sink = nullptr;
  QuietPrintScreen quietScreen;
  PrintScreen* screen = &quietScreen;

  PrinterCodes printerCodes = buildPrinterCodes('1');

  // The line being composed in line-composed sections; the character after its room is
  // always a terminator. Lines are sent by their length, so it may hold zero bytes.
  std::array<char, PRINT_LINE_SIZE + 1> lineBuffer{};
  // Where the next character goes: 0 to PRINT_LINE_SIZE, the last meaning the line is
  // full and further characters are dropped.
  int linePosition = 0;
  // Control bytes inserted into the current line.
  int insertedCount = 0;
  // Lines ended on the current page.
  int pageLineNumber = 0;
  bool underlineOn = false;
  // Set when the user answered the page pause with Esc: the layout stops before its next
  // byte.
  bool escapeAtPause = false;

  char formClass = FORM_CLASS_SUPPORT;
  // The layout variant chosen for the copy being printed, and the section the layout is
  // in: bytes count only while the two are equal.
  char layoutVariant = '1';
  char currentSection = NO_SECTION;

  // One character per copy index: 'Y' once printed in this set; 'Y' when chosen.
  std::array<char, MAX_COPIES> printedFlags{};
  std::array<char, MAX_COPIES> selectedByCopy{};

  // The name texts of the return, rebuilt for every printed set.
  std::string jointNameLine;
  std::string taxpayerFullName;
  std::string spouseFullName;

  // Lines sent since the last statement page header.
  int16_t statementLineCount = 0;

  // What became of the copies of the run: printed (a form from its layout, or a
  // statement), and left out because they could not be printed as asked (each told to the
  // screen). Counted from the start of printReturn.
  int copiesPrinted = 0;
  int copiesLeftOut = 0;
};

}  // namespace nytax
