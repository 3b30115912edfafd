/*
 * Holds the text cells and the cursor in memory, checking positions before touching a cell. The
 * cursor position is stored as given, even off the screen, and checked when a write or read uses
 * it.
 */
#include "platform/video.h"

namespace nytax::platform {

namespace {
bool onScreen(int row, int column) {
  return row >= 0 && row < SCREEN_ROWS && column >= 0 && column < SCREEN_COLUMNS;
}
}  // namespace

void Video::setCursorPosition(int row, int column) {
  cursorRow_ = row;
  cursorColumn_ = column;
  ++changes_;
}

void Video::setCursorShape(uint8_t startLine, uint8_t endLine) {
  cursorStart_ = startLine;
  cursorEnd_ = endLine;
  ++changes_;
}

void Video::writeCharacterRun(uint8_t character, uint8_t attribute, int count) {
  if (!onScreen(cursorRow_, cursorColumn_)) return;
  // A flat index makes the run wrap: row 2, column 78 is 238, so four copies fill columns 78 and
  // 79, then 0 and 1 of row 3. The run stops at the last cell without scrolling.
  int position = cursorRow_ * SCREEN_COLUMNS + cursorColumn_;
  const int end = SCREEN_ROWS * SCREEN_COLUMNS;
  for (int i = 0; i < count && position < end; ++i, ++position) {
    cells_[position / SCREEN_COLUMNS][position % SCREEN_COLUMNS] = Cell{character, attribute};
  }
  ++changes_;
}

void Video::clearRectangle(int top, int left, int bottom, int right, uint8_t attribute) {
  for (int r = top; r <= bottom; ++r) {
    for (int c = left; c <= right; ++c) {
      if (onScreen(r, c)) cells_[r][c] = Cell{' ', attribute};
    }
  }
  ++changes_;
}

Cell Video::cell(int row, int column) const {
  if (!onScreen(row, column)) return Cell{};
  return cells_[row][column];
}

void Video::setCell(int row, int column, Cell value) {
  if (!onScreen(row, column)) return;
  cells_[row][column] = value;
  ++changes_;
}

}  // namespace nytax::platform
