#include "platform/terminal_painter.h"

#define NCURSES_WIDECHAR 1
#include <curses.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/cp437.h"

namespace nytax::platform {

namespace {

// Scan lines the PC cursor must cover to count as a block rather than an underline.
constexpr int kBlockCursorLines = 4;

// The PC's normal text (light grey on black), and its reverse video, in which the program
// edits its fields.
constexpr uint8_t kNormalText = 0x07;
constexpr uint8_t kReverseVideo = 0x70;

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
  if (depth != ColourDepth::MONOCHROME) {
    definePairs();
    restOn(kReverseVideo);
  }
}

// curses leaves the terminal in colour pair 0 between two updates: it goes back to it after
// the last cell of every update. Pair 0 takes the colours of `attribute`, and an update
// whose changed cells are all of those colours draws them in pair 0, so that a character
// typed into a field being edited costs the character alone, where two colour changes and
// the way back would cost 34 bytes more on xterm. Other updates keep the colours' own pair:
// curses changes to pair 0 in the middle of an update only through a reset, which costs
// more.
void TerminalPainter::restOn(uint8_t attribute) {
  const CellStyle resting = styles_[attribute];
  if (assume_default_colors(resting.foreground, resting.background) == OK) {
    restingPair_ = resting.pair;
  }
  // What curses erases (the screen on a repaint, what lies outside the PC screen) takes
  // the normal text's colours, not those of pair 0.
  setBackgroundPair(styles_[kNormalText].pair);
}

// The pair of the window's background: erased cells take it, and so does a cell drawn in
// pair 0.
void TerminalPainter::setBackgroundPair(short pair) const {
  cchar_t blank;
  const wchar_t glyph[2] = {L' ', L'\0'};
  setcchar(&blank, glyph, A_NORMAL, pair, nullptr);
  wbkgrndset(stdscr, &blank);
}

// The update changes cells of the resting colours only.
bool TerminalPainter::restingUpdate(const Video& video) const {
  if (restingPair_ == 0 || !shownValid_) return false;
  for (int row = 0; row < SCREEN_ROWS; ++row) {
    if (terminalRowOf(row) < 0) continue;
    for (int column = 0; column < SCREEN_COLUMNS; ++column) {
      const Cell cell = video.cell(row, column);
      if (shown_[row][column] != cell && styles_[cell.attribute].pair != restingPair_) return false;
    }
  }
  return true;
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

int TerminalPainter::rowsNeeded() const { return spareRow_ >= 0 ? SCREEN_ROWS - 1 : SCREEN_ROWS; }

bool TerminalPainter::terminalFits() const {
  return LINES >= rowsNeeded() && COLS >= SCREEN_COLUMNS;
}

void TerminalPainter::leaveOutWhenShort(int row) {
  spareRow_ = row >= 0 && row < SCREEN_ROWS ? row : -1;
  shownValid_ = false;
}

int TerminalPainter::rowLeftOut() const { return LINES < SCREEN_ROWS ? spareRow_ : -1; }

// -1 for the row left out; the rows below it move up by one.
int TerminalPainter::terminalRowOf(int bufferRow) const {
  const int leftOut = rowLeftOut();
  if (leftOut < 0 || bufferRow < leftOut) return bufferRow;
  return bufferRow == leftOut ? -1 : bufferRow - 1;
}

std::optional<int> TerminalPainter::bufferRowAt(int terminalRow) const {
  const int leftOut = rowLeftOut();
  const int row = leftOut >= 0 && terminalRow >= leftOut ? terminalRow + 1 : terminalRow;
  if (terminalRow < 0 || row >= SCREEN_ROWS) return std::nullopt;
  return row;
}

void TerminalPainter::showTooSmallNotice() {
  werase(stdscr);
  const std::string notice = "Please enlarge the terminal to at least " +
                             std::to_string(SCREEN_COLUMNS) + " x " + std::to_string(rowsNeeded()) +
                             " (it is " + std::to_string(COLS) + " x " + std::to_string(LINES) +
                             " now).";
  const std::vector<std::string> lines = wrapWords(notice, COLS);
  for (int row = 0; row < static_cast<int>(lines.size()) && row < LINES; ++row) {
    mvwaddnstr(stdscr, row, 0, lines[row].c_str(), COLS);
  }
  if (cursorMode_ != 0) curs_set(0);
  cursorMode_ = 0;
  shownValid_ = false;
  wnoutrefresh(stdscr);
  doupdate();
}

void TerminalPainter::drawCell(int terminalRow, int column, Cell cell, bool resting) const {
  const CellStyle& style = styles_[cell.attribute];
  wchar_t glyph[2] = {style.hidden ? L' ' : static_cast<wchar_t>(cp437Glyph(cell.character)),
                      L'\0'};
  attr_t attributes = A_NORMAL;
  if (style.bold) attributes |= A_BOLD;
  if (style.reverse) attributes |= A_REVERSE;
  cchar_t shown;
  setcchar(&shown, glyph, attributes, resting ? 0 : style.pair, nullptr);
  mvwadd_wch(stdscr, terminalRow, column, &shown);
}

void TerminalPainter::placeCursor(const Video& video) {
  int mode = cursorModeFor(video);
  const int row = video.cursorRow() >= 0 && video.cursorRow() < SCREEN_ROWS
                      ? terminalRowOf(video.cursorRow())
                      : -1;
  bool onScreen = row >= 0 && video.cursorColumn() >= 0 && video.cursorColumn() < SCREEN_COLUMNS;
  if (!onScreen) mode = 0;
  if (mode != cursorMode_) curs_set(mode);
  cursorMode_ = mode;
  if (onScreen) wmove(stdscr, row, video.cursorColumn());
}

void TerminalPainter::present(const Video& video) {
  last_ = video;
  if (!terminalFits()) {
    showTooSmallNotice();
    return;
  }
  if (!shownValid_) werase(stdscr);
  if (restingUpdate(video)) {
    presentResting(video);
  } else {
    for (int row = 0; row < SCREEN_ROWS; ++row) {
      const int terminalRow = terminalRowOf(row);
      if (terminalRow < 0) continue;
      for (int column = 0; column < SCREEN_COLUMNS; ++column) {
        Cell cell = video.cell(row, column);
        if (shownValid_ && shown_[row][column] == cell) continue;
        drawCell(terminalRow, column, cell, false);
        shown_[row][column] = cell;
      }
    }
  }
  shownValid_ = true;
  placeCursor(video);
  wnoutrefresh(stdscr);
  doupdate();
}

// An update of cells of the resting colours only, drawn in pair 0. curses writes the few
// unchanged cells between two changed ones rather than move the cursor over them, so those
// of the resting colours are drawn in pair 0 too: in their own pair they would cost the
// reset to pair 0 again after them.
void TerminalPainter::presentResting(const Video& video) {
  setBackgroundPair(0);
  for (int row = 0; row < SCREEN_ROWS; ++row) {
    const int terminalRow = terminalRowOf(row);
    if (terminalRow < 0) continue;
    int first = SCREEN_COLUMNS;
    int last = -1;
    for (int column = 0; column < SCREEN_COLUMNS; ++column) {
      if (shown_[row][column] == video.cell(row, column)) continue;
      first = std::min(first, column);
      last = column;
    }
    for (int column = first; column <= last; ++column) {
      const Cell cell = video.cell(row, column);
      if (styles_[cell.attribute].pair != restingPair_) continue;
      drawCell(terminalRow, column, cell, true);
      shown_[row][column] = cell;
    }
  }
  setBackgroundPair(styles_[kNormalText].pair);
}

void TerminalPainter::repaint() {
  shownValid_ = false;
  // Makes the next doupdate clear the terminal and send everything, even what curses believes is
  // already there.
  clearok(curscr, TRUE);
  present(last_);
}

}  // namespace nytax::platform
