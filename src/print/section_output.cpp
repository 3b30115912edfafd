/*
 * Sends each byte of a layout one of two ways, depending on the current section: into the line
 * being composed, or straight to the output.
 */
#include "print/section_output.h"

#include "print/line_buffer.h"
#include "print/print_output.h"
#include "print/print_store.h"

namespace nytax {

// NO_SECTION is the zero character and also compares below '3', so this is true before the first
// section marker too.
bool inLineComposedSection(const PrintRun& run) { return run.currentSection < '3'; }

void emitByte(PrintStore& program, uint8_t byte) {
  if (inLineComposedSection(program.print)) {
    storeInLine(program.print, byte);
  } else {
    sendPrintByte(program, byte);
  }
}

void emitText(PrintStore& program, std::string_view text) {
  for (char c : text) emitByte(program, static_cast<uint8_t>(c));
}

void emitControlByte(PrintStore& program, uint8_t byte) {
  if (inLineComposedSection(program.print)) {
    insertControlByte(program.print, byte);
  } else {
    sendPrintByte(program, byte);
  }
}

void emitControlBytes(PrintStore& program, std::string_view bytes) {
  for (char c : bytes) emitControlByte(program, static_cast<uint8_t>(c));
}

void sendPrinterCode(PrintStore& program, int entry) {
  if (entry < 0 || entry >= PRINTER_CODE_COUNT) return;
  for (uint8_t byte : program.print.printerCodes[entry]) {
    // Padding is skipped: ESC, 'T', space goes out as two bytes.
    if (byte != NO_CODE_BYTE) emitControlByte(program, byte);
  }
}

}  // namespace nytax
