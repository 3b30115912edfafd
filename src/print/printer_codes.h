#pragma once
// The printer's control sequences, chosen by the printer type of the print settings.
#include <array>
#include <cstdint>
#include <string_view>

namespace nytax {

// Thirteen entries of three bytes; a space stands for no byte and is never sent.
constexpr int PRINTER_CODE_COUNT = 13;
constexpr int PRINTER_CODE_BYTES = 3;
constexpr uint8_t NO_CODE_BYTE = ' ';
using PrinterCode = std::array<uint8_t, PRINTER_CODE_BYTES>;
using PrinterCodes = std::array<PrinterCode, PRINTER_CODE_COUNT>;

// Entries by what they do on an ESC/P printer.
enum PrinterCodeEntry : int {
  CODE_CONDENSED_ON = 0,
  CODE_CONDENSED_OFF = 1,
  CODE_UNDERLINE_ON = 2,
  CODE_UNDERLINE_OFF = 3,
  CODE_SUBSCRIPT_ON = 4,
  CODE_SCRIPT_OFF = 5,
  CODE_DOUBLE_STRIKE_ON = 6,
  CODE_DOUBLE_STRIKE_OFF = 7,
  CODE_SIXTH_INCH_SPACING = 8,
  CODE_FINE_SPACING = 9,
  CODE_PRINTER_SPECIFIC = 10,
  CODE_SUPERSCRIPT_ON = 11,
  CODE_NONE = 12,
};

// The LaserJet printer type, whose codes are PCL rather than ESC/P.
constexpr char PRINTER_TYPE_PCL = '5';

// Six lines per inch, top margin 3 lines, page and text length 66 lines, no perforation
// skip: sent before the user's set-up bytes to a LaserJet.
constexpr std::string_view PCL_PAGE_SETUP = "\x1b&l6d3e66p66f0L";

// Types '5' and '6' have no codes at all; every other type gets the ESC/P set.
PrinterCodes buildPrinterCodes(char printerType);

}  // namespace nytax
