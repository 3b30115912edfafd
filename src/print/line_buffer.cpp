#include "print/line_buffer.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "print/print_output.h"
#include "print/print_store.h"

namespace nytax {

void blankLineBuffer(PrintRun& run) {
  std::fill(run.lineBuffer.begin(), run.lineBuffer.begin() + PRINT_LINE_SIZE, ' ');
  run.lineBuffer[PRINT_LINE_SIZE] = '\0';
}

void setLinePosition(PrintRun& run, int position) {
  // The limit is the last place, while storeInLine may step one beyond it, which is the state that
  // means full.
  run.linePosition = std::clamp(position, 0, PRINT_LINE_SIZE - 1);
}

void storeInLine(PrintRun& run, uint8_t byte) {
  if (run.linePosition >= PRINT_LINE_SIZE) return;
  run.lineBuffer[run.linePosition++] = static_cast<char>(byte);
}

// The line may hold zero bytes (layout text, printer codes), so the shift is by the
// buffer's room, not up to a terminator.
void insertControlByte(PrintRun& run, uint8_t byte) {
  const int position = run.linePosition;
  if (position >= PRINT_LINE_SIZE) return;
  char* line = run.lineBuffer.data();
  std::memmove(line + position + 1, line + position, PRINT_LINE_SIZE - position - 1);
  line[position] = static_cast<char>(byte);
  ++run.linePosition;
  ++run.insertedCount;
}

void printLineBuffer(PrintStore& print) {
  PrintRun& run = print.run;
  const int length = std::min(PRINT_COLUMNS + run.insertedCount, PRINT_LINE_SIZE);
  printLine(print, std::string_view(run.lineBuffer.data(), length));
  blankLineBuffer(run);
}

}  // namespace nytax
