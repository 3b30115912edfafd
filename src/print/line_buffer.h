#pragma once
// The line composed in line-composed layout sections: characters placed at any position,
// control bytes inserted without costing columns, and the whole line sent at its end.
// Every position stays inside the buffer; what would fall beyond it is dropped.
#include <cstdint>

namespace nytax {
struct PrintStore;
struct PrintRun;

// All of the line spaces.
void blankLineBuffer(PrintRun& run);
// Moves to a position, kept within the buffer.
void setLinePosition(PrintRun& run, int position);
// Stores at the position and moves on; dropped when the line is full.
void storeInLine(PrintRun& run, uint8_t byte);
// Inserts the byte at the position, shifting the rest of the line one place to the right
// (its last character is lost), and counts it as inserted.
void insertControlByte(PrintRun& run, uint8_t byte);
// Sends the visible columns and the inserted bytes, then blanks the line.
void printLineBuffer(PrintStore& print);

}  // namespace nytax
