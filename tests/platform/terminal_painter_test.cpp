/*
 * Runs the painter against a pseudo terminal and judges it by the bytes that terminal receives
 * and, in one test, by the cells curses holds. A test fills the Video buffer, hands it over with
 * presented() and searches the returned bytes for UTF-8 glyphs or escape sequences. Terminal,
 * painter and buffer live in the fixture, so later calls in a test build on what is already on the
 * screen. A change of size takes three steps in order: setSize() on the pseudo terminal,
 * resizeterm() for curses, then repaint().
 */
#include "platform/terminal_painter.h"

#include <gtest/gtest.h>

#include <clocale>
#include <memory>
#include <string>
#include <vector>

#include "platform/terminal_locale.h"
#include "pseudo_terminal.h"

namespace nytax::platform {
namespace {

class TerminalPainterTest : public ::testing::Test {
 protected:
  // The locale name is copied into a string because a later setlocale() may overwrite the one
  // returned. COLOR_PAIRS has its value only after start_color(), so the painter is built last.
  TerminalPainterTest() : locale_(std::setlocale(LC_CTYPE, nullptr)) {
    ensureUtf8Locale();
    terminal_ = std::make_unique<testing::PseudoTerminal>("xterm-256color", 25, 80);
    start_color();
    painter_ = std::make_unique<TerminalPainter>(ColourDepth::SIXTEEN, COLOR_PAIRS);
  }
  // The painter goes before the terminal it draws on, and the locale is put back once both are
  // gone.
  ~TerminalPainterTest() override {
    painter_.reset();
    terminal_.reset();
    std::setlocale(LC_CTYPE, locale_.c_str());
  }

  std::string presented(const Video& video) {
    painter_->present(video);
    return terminal_->sent();
  }

  // This moves the buffer's cursor to the cell, so a test that depends on the cursor's place sets
  // it again after its writes.
  void write(int row, int column, uint8_t character, uint8_t attribute) {
    video_.setCursorPosition(row, column);
    video_.writeCharacterRun(character, attribute, 1);
  }

  std::string locale_;
  std::unique_ptr<testing::PseudoTerminal> terminal_;
  std::unique_ptr<TerminalPainter> painter_;
  Video video_;
};

TEST_F(TerminalPainterTest, SendsOnlyWhatChanged) {
  video_.clearRectangle(0, 0, 24, 79, 0x07);
  write(3, 5, 0xC9, 0x1E);
  write(3, 6, 0xCD, 0x1E);
  write(24, 79, 'Z', 0x07);
  std::string first = presented(video_);
  EXPECT_NE(first.find("\u2554\u2550"), std::string::npos);  // ╔═
  EXPECT_NE(first.find('Z'), std::string::npos);

  std::string again = presented(video_);
  EXPECT_EQ(again.find("\u2554"), std::string::npos);
  // The bound leaves room for a few control bytes but not for any redraw of the 2000 cells.
  EXPECT_LT(again.size(), 16u) << "an unchanged screen is not sent again";

  write(10, 40, 0xB1, 0x4E);
  std::string change = presented(video_);
  EXPECT_NE(change.find("\u2592"), std::string::npos);  // ▒
  EXPECT_EQ(change.find("\u2554"), std::string::npos);
  EXPECT_LT(change.size(), 64u);
}

// The terminal rests in the colours of the field being edited (PC reverse video): a
// character typed there is sent alone, while an update of other colours sends the edit
// colours as it always did.
TEST_F(TerminalPainterTest, ACharacterTypedInTheEditColoursIsSentAlone) {
  video_.clearRectangle(0, 0, 24, 79, 0x07);
  video_.clearRectangle(4, 10, 4, 21, 0x70);
  video_.setCursorShape(6, 7);
  video_.setCursorPosition(4, 11);
  presented(video_);
  write(4, 11, 'A', 0x70);
  write(4, 12, 'B', 0x70);
  video_.setCursorPosition(4, 13);
  // Exact equality rules out colour and cursor sequences: the terminal already rests in 0x70 at
  // column 11, and two characters carry its cursor to column 13, where the buffer wants it.
  EXPECT_EQ(presented(video_), "AB");

  write(4, 13, 'C', 0x70);
  write(10, 0, 'x', 0x1E);
  video_.setCursorPosition(4, 14);
  const std::string mixed = presented(video_);
  // PC and ANSI number colours differently: 0x70 is black on light grey, sent as 30 and 47, while
  // 0x1E is yellow (14) on blue (1), sent as 93 and 44.
  EXPECT_NE(mixed.find("\x1b[30m\x1b[47mC"), std::string::npos) << mixed;
  EXPECT_NE(mixed.find("\x1b[93m\x1b[44mx"), std::string::npos) << mixed;

  write(4, 14, 'D', 0x70);
  video_.setCursorPosition(4, 15);
  EXPECT_EQ(presented(video_), "D");
}

TEST_F(TerminalPainterTest, ShowsCellsOfTheSameColoursAsBlanks) {
  video_.clearRectangle(0, 0, 24, 79, 0x00);
  // Attribute 0x11 is colour 1 on colour 1, so X could not be seen; 0x17 is 7 on 1, so Y can.
  write(5, 5, 'X', 0x11);
  write(5, 6, 'Y', 0x17);
  std::string sent = presented(video_);
  EXPECT_EQ(sent.find('X'), std::string::npos);
  EXPECT_NE(sent.find('Y'), std::string::npos);
}

TEST_F(TerminalPainterTest, ASmallTerminalShowsANoticeUntilItIsLargeEnough) {
  video_.clearRectangle(0, 0, 24, 79, 0x07);
  write(0, 0, 0xDB, 0x07);
  presented(video_);

  terminal_->setSize(24, 100);
  resizeterm(24, 100);
  // No buffer is passed here, so the block character that returns at 30 rows comes from the buffer
  // presented before the resize.
  painter_->repaint();
  std::string small = terminal_->sent();
  EXPECT_NE(small.find("Please enlarge the terminal to at least 80 x 25 (it is 100 x 24 now)."),
            std::string::npos);
  EXPECT_EQ(small.find("\u2588"), std::string::npos);

  terminal_->setSize(30, 100);
  resizeterm(30, 100);
  painter_->repaint();
  EXPECT_NE(terminal_->sent().find("\u2588"), std::string::npos);  // █ again
}

// What curses holds for terminal row `row` (0-based), as text.
std::string terminalRow(int row) {
  // One char per column keeps the index in the text equal to the column, hence '?' for a glyph
  // outside ASCII. Reading a cell moves the cursor of stdscr, so the cursor is worth checking only
  // after another present().
  std::string text;
  for (int column = 0; column < COLS; ++column) {
    cchar_t cell;
    mvwin_wch(stdscr, row, column, &cell);
    wchar_t glyph[CCHARW_MAX + 1] = {};
    attr_t attributes = 0;
    short pair = 0;
    getcchar(&cell, glyph, &attributes, &pair, nullptr);
    text += glyph[0] < 128 ? static_cast<char>(glyph[0]) : '?';
  }
  return text;
}

// A terminal one row short shows the buffer without the row the program named: the rows
// below it move up one, the cursor there is hidden, and the notice asks for one row less.
TEST_F(TerminalPainterTest, AShortTerminalLeavesOutTheRowTheProgramNamed) {
  video_.clearRectangle(0, 0, 24, 79, 0x07);
  // The letter in column 0 names the buffer row: 'A' for row 0 up to 'Y' for row 24. With row 1
  // left out, terminal row 1 shows 'C' and row 23 shows 'Y'.
  for (int row = 0; row < SCREEN_ROWS; ++row) write(row, 0, static_cast<uint8_t>('A' + row), 0x07);
  painter_->leaveOutWhenShort(1);
  presented(video_);
  EXPECT_EQ(terminalRow(1)[0], 'B') << "a terminal of 25 rows shows them all";

  terminal_->setSize(24, 80);
  resizeterm(24, 80);
  painter_->repaint();
  for (int row = 0; row < 24; ++row) {
    EXPECT_EQ(terminalRow(row)[0], row == 0 ? 'A' : 'A' + row + 1) << "terminal row " << row;
  }
  EXPECT_EQ(painter_->bufferRowAt(0), 0);
  EXPECT_EQ(painter_->bufferRowAt(1), 2);
  EXPECT_EQ(painter_->bufferRowAt(23), 24);
  EXPECT_EQ(painter_->bufferRowAt(24), std::nullopt);

  video_.setCursorShape(6, 7);
  video_.setCursorPosition(24, 10);
  presented(video_);
  int row = 0;
  int column = 0;
  getyx(stdscr, row, column);
  EXPECT_EQ(row, 23);
  EXPECT_EQ(column, 10);
  video_.setCursorPosition(1, 10);
  EXPECT_NE(presented(video_).find("\x1b[?25l"), std::string::npos) << "the cursor is hidden";

  terminal_->setSize(23, 80);
  resizeterm(23, 80);
  painter_->repaint();
  EXPECT_NE(terminal_->sent().find("at least 80 x 24 (it is 80 x 23 now)."), std::string::npos);
}

TEST(WrapWords, FillsLinesUpToTheWidth) {
  using Lines = std::vector<std::string>;
  EXPECT_EQ(wrapWords("at least 80 x 25", 80), Lines{"at least 80 x 25"});
  // "at least" is exactly 8 characters and fits a width of 8; at 7 it must break.
  EXPECT_EQ(wrapWords("at least 80 x 25", 8), (Lines{"at least", "80 x 25"}));
  EXPECT_EQ(wrapWords("at least", 7), (Lines{"at", "least"}));
  EXPECT_EQ(wrapWords("enlarge it", 4), (Lines{"enlarge", "it"}));  // a long word stands alone
}

// Nothing has been presented before this repaint. "Please enlarge the terminal to at least" takes
// 39 of the 40 columns, so the size goes to the next line.
TEST_F(TerminalPainterTest, ANarrowTerminalShowsTheWholeNotice) {
  terminal_->setSize(20, 40);
  resizeterm(20, 40);
  painter_->repaint();
  const std::string sent = terminal_->sent();
  for (const char* words :
       {"Please enlarge the terminal to at least", "x 25 (it is 40 x 20 now)."}) {
    EXPECT_NE(sent.find(words), std::string::npos) << words;
  }
}

}  // namespace
}  // namespace nytax::platform
