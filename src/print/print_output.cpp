/*
 * Sends text, line ends and single bytes through one function, which drops them when the run has
 * no sink; line ends are counted even then, so statement page breaks fall in the same places.
 */
#include "print/print_output.h"

#include "print/print_store.h"

namespace nytax {

void sendPrintByte(PrintStore& program, uint8_t byte) {
  if (program.print.sink != nullptr) program.print.sink->send(byte);
}

void sendPrintBytes(PrintStore& program, std::string_view bytes) {
  for (char byte : bytes) sendPrintByte(program, static_cast<uint8_t>(byte));
}

void newLine(PrintStore& program) {
  sendPrintByte(program, CARRIAGE_RETURN);
  sendPrintByte(program, LINE_FEED);
  int16_t& count = program.print.statementLineCount;
  count = static_cast<int16_t>(count + 1);
}

void printLine(PrintStore& program, std::string_view text) {
  sendPrintBytes(program, text);
  newLine(program);
}

}  // namespace nytax
