#pragma once
// Screen output primitives on the 80 x 25 text screen (1-based rows and columns, its zones
// in forms/screen_layout.h), the colour roles, the clock and the lock-key indicators.
#include <cstdint>

#include "forms/screen_layout.h"

namespace nytax {
struct Program;

// The attribute of a colour role (ATTR_TOP_LINE .. ATTR_FIELD) and ATTR_BLANK.
uint8_t attribute(const Program& program, int role);
uint8_t blankAttribute(const Program& program);
// Fills the colour roles from the options' colour settings.
void applyColourSettings(Program& program);

void saveCursorShape(Program& program);
void setCursorVisible(Program& program, bool visible);
void moveCursor(Program& program, int row, int column);
uint8_t readScreenChar(Program& program, int row, int column);
void putChar(Program& program, int row, int column, uint8_t character);
void putCharRun(Program& program, int row, int column, uint8_t character, int count);
void putText(Program& program, int row, int column, const char* text);
void clearWindow(Program& program, int top, int left, int bottom, int right);
void beep(Program& program);
void updateClock(Program& program);
void updateLockIndicators(Program& program, bool force);
void showInsertIndicator(Program& program, bool on);

// The conventional clears, each with ATTR_BLANK.
void clearWholeScreen(Program& program);
void clearWorkArea(Program& program);
void clearMessageArea(Program& program);
void clearStatusRow(Program& program);

// Shows the video buffer on the console (before waiting for input and during progress).
void flushScreen(Program& program);

}  // namespace nytax
