/*
 * Passes printed bytes to the run's sink, with the text and line functions all built on
 * sendPrintByte.
 */
#include "print/print_output.h"

#include "print/print_store.h"

namespace nytax {

void sendPrintByte(PrintStore& print, uint8_t byte) {
  // Without a sink the bytes are dropped, but newLine still counts its lines.
  if (print.run.sink != nullptr) print.run.sink->send(byte);
}

void sendPrintBytes(PrintStore& print, std::string_view bytes) {
  for (char byte : bytes) sendPrintByte(print, static_cast<uint8_t>(byte));
}

void newLine(PrintStore& print) {
  sendPrintByte(print, CARRIAGE_RETURN);
  sendPrintByte(print, LINE_FEED);
  int16_t& count = print.run.statementLineCount;
  // The sum is an int and is narrowed back to the 16-bit counter.
  count = static_cast<int16_t>(count + 1);
}

void printLine(PrintStore& print, std::string_view text) {
  sendPrintBytes(print, text);
  newLine(print);
}

}  // namespace nytax
