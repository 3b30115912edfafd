#pragma once
// The 80 x 25 text screen: cells of a CP437 character and a PC attribute byte, the cursor
// position, shape and visibility. The BIOS-style primitives of the program work on this
// buffer and read back what they wrote; a console backend shows it.
#include <array>
#include <cstdint>

namespace nytax::platform {

constexpr int SCREEN_ROWS = 25;
constexpr int SCREEN_COLUMNS = 80;

struct Cell {
  uint8_t character = ' ';
  uint8_t attribute = 0x07;
  bool operator==(const Cell&) const = default;
};

class Video {
 public:
  // All positions are 0-based here; the program's 1-based coordinates are converted by
  // the screen primitives. Writes outside the screen are dropped.
  void setCursorPosition(int row, int column);
  int cursorRow() const { return cursorRow_; }
  int cursorColumn() const { return cursorColumn_; }

  // Cursor shape in scan lines, as the BIOS keeps it. A start line with bit 0x20 set
  // hides the cursor.
  void setCursorShape(uint8_t startLine, uint8_t endLine);
  uint8_t cursorStartLine() const { return cursorStart_; }
  uint8_t cursorEndLine() const { return cursorEnd_; }
  bool cursorVisible() const { return (cursorStart_ & 0x20) == 0; }

  // Writes `count` copies of the character at the cursor, continuing on the next rows
  // as the BIOS does; the cursor does not move.
  void writeCharacterRun(uint8_t character, uint8_t attribute, int count);
  Cell cellAtCursor() const { return cell(cursorRow_, cursorColumn_); }

  // Clears the rectangle (inclusive corners) to blanks in the attribute.
  void clearRectangle(int top, int left, int bottom, int right, uint8_t attribute);

  Cell cell(int row, int column) const;
  void setCell(int row, int column, Cell value);

  // Counts every change of the buffer, so a backend can tell whether it must repaint.
  uint64_t changeCount() const { return changes_; }

 private:
  std::array<std::array<Cell, SCREEN_COLUMNS>, SCREEN_ROWS> cells_{};
  int cursorRow_ = 0;
  int cursorColumn_ = 0;
  uint8_t cursorStart_ = 6;
  uint8_t cursorEnd_ = 7;
  uint64_t changes_ = 0;
};

}  // namespace nytax::platform
