/*
 * Routes layout bytes by the current section, into the line buffer or straight to the output, and
 * keeps visible characters apart from control bytes, which take no column.
 */
#include "print/section_output.h"

#include "print/line_buffer.h"
#include "print/print_output.h"
#include "print/print_store.h"

namespace nytax {

// NO_SECTION is the zero character, so it counts as line-composed too.
bool inLineComposedSection(const PrintRun& run) { return run.currentSection < '3'; }

void emitByte(PrintStore& print, uint8_t byte) {
  if (inLineComposedSection(print.run)) {
    storeInLine(print.run, byte);
  } else {
    sendPrintByte(print, byte);
  }
}

void emitText(PrintStore& print, std::string_view text) {
  for (char c : text) emitByte(print, static_cast<uint8_t>(c));
}

void emitControlByte(PrintStore& print, uint8_t byte) {
  if (inLineComposedSection(print.run)) {
    insertControlByte(print.run, byte);
  } else {
    sendPrintByte(print, byte);
  }
}

void emitControlBytes(PrintStore& print, std::string_view bytes) {
  for (char c : bytes) emitControlByte(print, static_cast<uint8_t>(c));
}

void sendPrinterCode(PrintStore& print, int entry) {
  if (entry < 0 || entry >= PRINTER_CODE_COUNT) return;
  for (uint8_t byte : print.run.printerCodes[entry]) {
    // A printer type without codes has entries of blanks alone, so nothing goes out for it.
    if (byte != NO_CODE_BYTE) emitControlByte(print, byte);
  }
}

}  // namespace nytax
