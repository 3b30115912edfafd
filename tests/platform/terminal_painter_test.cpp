/*
 * Checks the painter by the bytes it sends to a pseudo-terminal. A test fills the video memory,
 * presents it and searches the output for the UTF-8 form of the characters. Because reading the
 * output also empties it, each check sees one step only, which is how unchanged cells are shown
 * not to be sent again. Size changes are made on the terminal and in curses, followed by a
 * repaint.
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
  // The old locale is copied before it is changed. The order after that is fixed too:
  // start_color() needs the screen of the terminal, and COLOR_PAIRS has its value only after
  // start_color().
  TerminalPainterTest() : locale_(std::setlocale(LC_CTYPE, nullptr)) {
    ensureUtf8Locale();
    terminal_ = std::make_unique<testing::PseudoTerminal>("xterm-256color", 25, 80);
    start_color();
    painter_ = std::make_unique<TerminalPainter>(ColourDepth::SIXTEEN, COLOR_PAIRS);
  }
  // The painter goes before the screen it draws on, and both before the locale is put back.
  ~TerminalPainterTest() override {
    painter_.reset();
    terminal_.reset();
    std::setlocale(LC_CTYPE, locale_.c_str());
  }

  std::string presented(const Video& video) {
    painter_->present(video);
    return terminal_->sent();
  }

  void write(int row, int column, uint8_t character, uint8_t attribute) {
    // The run starts at the cursor, so the cursor is placed first.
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
  // Leaves room for a cursor movement, not for repainted cells.
  EXPECT_LT(again.size(), 16u) << "an unchanged screen is not sent again";

  write(10, 40, 0xB1, 0x4E);
  std::string change = presented(video_);
  EXPECT_NE(change.find("\u2592"), std::string::npos);  // ▒
  EXPECT_EQ(change.find("\u2554"), std::string::npos);
  EXPECT_LT(change.size(), 64u);
}

TEST_F(TerminalPainterTest, ShowsCellsOfTheSameColoursAsBlanks) {
  video_.clearRectangle(0, 0, 24, 79, 0x00);
  // The high half of the attribute is the background and the low half the foreground: 0x11 is blue
  // on blue, 0x17 light grey on blue.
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
  // Setting the terminal's size does not change the size curses works with; this call does.
  resizeterm(24, 100);
  painter_->repaint();
  std::string small = terminal_->sent();
  EXPECT_NE(small.find("Please enlarge the terminal to at least 80 x 25 (it is 100 x 24 now)."),
            std::string::npos);
  EXPECT_EQ(small.find("\u2588"), std::string::npos);

  terminal_->setSize(30, 100);
  resizeterm(30, 100);
  // No video is passed here, so the painter has to show the picture it was last given.
  painter_->repaint();
  EXPECT_NE(terminal_->sent().find("\u2588"), std::string::npos);  // █ again
}

TEST(WrapWords, FillsLinesUpToTheWidth) {
  using Lines = std::vector<std::string>;
  EXPECT_EQ(wrapWords("at least 80 x 25", 80), Lines{"at least 80 x 25"});
  // "at least" has exactly 8 characters and still fits; at width 7 it is split.
  EXPECT_EQ(wrapWords("at least 80 x 25", 8), (Lines{"at least", "80 x 25"}));
  EXPECT_EQ(wrapWords("at least", 7), (Lines{"at", "least"}));
  EXPECT_EQ(wrapWords("enlarge it", 4), (Lines{"enlarge", "it"}));  // a long word stands alone
}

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
