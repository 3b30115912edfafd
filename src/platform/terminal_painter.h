#pragma once
// Draws the video buffer on the curses screen. It keeps a copy of what the terminal shows,
// so that a call sends only the cells that changed, and the last buffer it was given, so
// that a resized terminal can be painted again in full. A terminal one row short of the
// buffer shows it without the row the program leaves to its frame, if it named one.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/colour_map.h"
#include "platform/video.h"

namespace nytax::platform {

// The words of `text` in lines of at most `width` characters (a longer word stands alone).
std::vector<std::string> wrapWords(const std::string& text, int width);

class TerminalPainter {
 public:
  // After curses has started (and its colours, when the depth is not monochrome).
  TerminalPainter(ColourDepth depth, int pairs);

  void present(const Video& video);

  // The terminal changed size: everything is drawn again (or the notice, while it is
  // smaller than the PC screen).
  void repaint();

  // The terminal is large enough to show the PC screen.
  bool terminalFits() const;

  // The buffer row (0-based) that a terminal of SCREEN_ROWS - 1 rows leaves out; the next
  // call of present() paints everything.
  void leaveOutWhenShort(int row);

  // The buffer row shown on terminal row `terminalRow`; nothing below the screen.
  std::optional<int> bufferRowAt(int terminalRow) const;

 private:
  int rowsNeeded() const;
  int rowLeftOut() const;  // -1 while every row is shown
  int terminalRowOf(int bufferRow) const;
  void definePairs() const;
  void restOn(uint8_t attribute);
  void setBackgroundPair(short pair) const;
  bool restingUpdate(const Video& video) const;
  void presentResting(const Video& video);
  void showTooSmallNotice();
  void drawCell(int terminalRow, int column, Cell cell, bool resting) const;
  void placeCursor(const Video& video);

  ColourDepth depth_;
  std::array<CellStyle, 256> styles_{};
  short restingPair_ = 0;  // the pair whose colours pair 0 has; 0: none
  Video last_;
  std::array<std::array<Cell, SCREEN_COLUMNS>, SCREEN_ROWS> shown_{};
  bool shownValid_ = false;
  int cursorMode_ = -1;  // the last curs_set() value
  int spareRow_ = -1;    // the row a short terminal may leave out; -1: none
};

}  // namespace nytax::platform
