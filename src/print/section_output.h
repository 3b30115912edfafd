#pragma once
// Where the bytes of a layout go in the section being printed: into the composed line in
// line-composed sections (variants 1 and 2), straight to the output in direct sections
// (variants 3 and 4).
#include <cstdint>
#include <string_view>

namespace nytax {
struct PrintStore;
struct PrintRun;

bool inLineComposedSection(const PrintRun& run);
// A visible character: stored in the line, or sent.
void emitByte(PrintStore& print, uint8_t byte);
void emitText(PrintStore& print, std::string_view text);
// A byte for the printer, not for the page: inserted into the line, or sent.
void emitControlByte(PrintStore& print, uint8_t byte);
void emitControlBytes(PrintStore& print, std::string_view bytes);
// The bytes of a PrinterCodes entry, as control bytes.
void sendPrinterCode(PrintStore& print, int entry);

}  // namespace nytax
