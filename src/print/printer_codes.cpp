#include "print/printer_codes.h"

namespace nytax {
namespace {

constexpr uint8_t ESC = 27;
constexpr uint8_t SPACE = NO_CODE_BYTE;

// The line spacing of entry 9 is n/216 inch: type '2' prints 15/216, the others 18/216.
uint8_t fineSpacingOf(char printerType) { return printerType == '2' ? 15 : 18; }

// Types '3' and '4' use entry 10 for a code of their own; the others reset the printer.
uint8_t printerSpecificOf(char printerType) {
  return printerType == '3' || printerType == '4' ? '4' : '@';
}

}  // namespace

PrinterCodes buildPrinterCodes(char printerType) {
  PrinterCodes codes;
  for (PrinterCode& code : codes) code.fill(SPACE);
  if (printerType == PRINTER_TYPE_PCL || printerType == '6') return codes;
  codes[CODE_CONDENSED_ON] = {15, SPACE, SPACE};
  codes[CODE_CONDENSED_OFF] = {18, SPACE, SPACE};
  codes[CODE_UNDERLINE_ON] = {ESC, '-', '1'};
  codes[CODE_UNDERLINE_OFF] = {ESC, '-', '0'};
  codes[CODE_SUBSCRIPT_ON] = {ESC, 'S', 1};
  codes[CODE_SCRIPT_OFF] = {ESC, 'T', SPACE};
  codes[CODE_DOUBLE_STRIKE_ON] = {ESC, 'G', SPACE};
  codes[CODE_DOUBLE_STRIKE_OFF] = {ESC, 'H', SPACE};
  codes[CODE_SIXTH_INCH_SPACING] = {ESC, '2', SPACE};
  codes[CODE_FINE_SPACING] = {ESC, '3', fineSpacingOf(printerType)};
  codes[CODE_PRINTER_SPECIFIC] = {ESC, printerSpecificOf(printerType), SPACE};
  codes[CODE_SUPERSCRIPT_ON] = {ESC, 'S', 0};
  return codes;
}

}  // namespace nytax
