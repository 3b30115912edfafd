/*
 * Turns the video buffer into curses output by comparing its cells with a copy of those last drawn
 * and adding the ones that differ. shownValid_ tells whether that copy can be relied on; the
 * notice and a repaint clear it, so the next full drawing starts from an erased window. Styles for
 * the 256 attribute bytes are worked out once in the constructor, which also registers the colour
 * pairs.
 */
#include "platform/terminal_painter.h"

#define NCURSES_WIDECHAR 1
#include <curses.h>

#include <string>
#include <vector>

#include "platform/cp437.h"

namespace nytax::platform {

namespace {

// Scan lines the PC cursor must cover to count as a block rather than an underline.
constexpr int kBlockCursorLines = 4;

int cursorModeFor(const Video& video) {
  if (!video.cursorVisible()) return 0;
  // The difference of the two lines decides: 6 to 7 gives 1, an underline, while 0 to 7 gives 7, a
  // block.
  int lines = video.cursorEndLine() - video.cursorStartLine();
  return lines >= kBlockCursorLines ? 2 : 1;
}

}  // namespace

std::vector<std::string> wrapWords(const std::string& text, int width) {
  std::vector<std::string> lines(1);
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find(' ', start);
    if (end == std::string::npos) end = text.size();
    const std::string word = text.substr(start, end - start);
    std::string& line = lines.back();
    // The 1 is the joining space. At width 5, "ab cd ef" first makes "ab cd" (2 + 1 + 2 = 5 fits),
    // then "ef" starts a new line because 5 + 1 + 2 exceeds 5.
    if (!line.empty() && static_cast<int>(line.size() + 1 + word.size()) > width) {
      lines.push_back(word);
    } else {
      line += (line.empty() ? "" : " ") + word;
    }
    start = end + 1;
  }
  return lines;
}

TerminalPainter::TerminalPainter(ColourDepth depth, int pairs) : depth_(depth) {
  for (int attribute = 0; attribute < 256; ++attribute) {
    styles_[attribute] = cellStyleFor(static_cast<uint8_t>(attribute), depth, pairs);
  }
  if (depth != ColourDepth::MONOCHROME) definePairs();
}

void TerminalPainter::definePairs() const {
  short count = depth_ == ColourDepth::SIXTEEN ? 16 : 8;
  for (short background = 0; background < count; ++background) {
    for (short foreground = 0; foreground < count; ++foreground) {
      short pair = colourPairFor(foreground, background, depth_);
      // Pairs beyond what the terminal offers are skipped; sixteen colours would need 256
      // combinations, eight need 64.
      if (pair < COLOR_PAIRS) init_pair(pair, foreground, background);
    }
  }
}

bool TerminalPainter::terminalFits() const {
  return LINES >= SCREEN_ROWS && COLS >= SCREEN_COLUMNS;
}

void TerminalPainter::showTooSmallNotice() {
  werase(stdscr);
  const std::string notice = "Please enlarge the terminal to at least 80 x 25 (it is " +
                             std::to_string(COLS) + " x " + std::to_string(LINES) + " now).";
  const std::vector<std::string> lines = wrapWords(notice, COLS);
  for (int row = 0; row < static_cast<int>(lines.size()) && row < LINES; ++row) {
    mvwaddnstr(stdscr, row, 0, lines[row].c_str(), COLS);
  }
  if (cursorMode_ != 0) curs_set(0);
  cursorMode_ = 0;
  // The notice has overwritten the window, so the cell copy no longer matches it.
  shownValid_ = false;
  wnoutrefresh(stdscr);
  doupdate();
}

void TerminalPainter::drawCell(int row, int column, Cell cell) const {
  const CellStyle& style = styles_[cell.attribute];
  // A hidden cell is drawn as a space but keeps its colour pair, so its background still shows.
  wchar_t glyph[2] = {style.hidden ? L' ' : static_cast<wchar_t>(cp437Glyph(cell.character)),
                      L'\0'};
  attr_t attributes = A_NORMAL;
  if (style.bold) attributes |= A_BOLD;
  if (style.reverse) attributes |= A_REVERSE;
  cchar_t shown;
  setcchar(&shown, glyph, attributes, style.pair, nullptr);
  mvwadd_wch(stdscr, row, column, &shown);
}

void TerminalPainter::placeCursor(const Video& video) {
  int mode = cursorModeFor(video);
  bool onScreen = video.cursorRow() >= 0 && video.cursorRow() < SCREEN_ROWS &&
                  video.cursorColumn() >= 0 && video.cursorColumn() < SCREEN_COLUMNS;
  if (!onScreen) mode = 0;
  // cursorMode_ starts at -1, which equals no real mode, so the first comparison leads to a
  // curs_set call.
  if (mode != cursorMode_) curs_set(mode);
  cursorMode_ = mode;
  if (onScreen) wmove(stdscr, video.cursorRow(), video.cursorColumn());
}

void TerminalPainter::present(const Video& video) {
  // Kept before the size check, so a buffer given while the terminal is too small can be painted
  // once it is enlarged.
  last_ = video;
  if (!terminalFits()) {
    showTooSmallNotice();
    return;
  }
  if (!shownValid_) werase(stdscr);
  for (int row = 0; row < SCREEN_ROWS; ++row) {
    for (int column = 0; column < SCREEN_COLUMNS; ++column) {
      Cell cell = video.cell(row, column);
      if (shownValid_ && shown_[row][column] == cell) continue;
      drawCell(row, column, cell);
      shown_[row][column] = cell;
    }
  }
  shownValid_ = true;
  // Adding cells moves the curses cursor, so it is placed after the last one.
  placeCursor(video);
  wnoutrefresh(stdscr);
  doupdate();
}

void TerminalPainter::repaint() {
  shownValid_ = false;
  // Makes the next doupdate clear the terminal and send everything, even what curses believes is
  // already there.
  clearok(curscr, TRUE);
  present(last_);
}

}  // namespace nytax::platform
