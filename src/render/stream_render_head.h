#pragma once
// The print head both printer languages move: where the next character goes, the pitch
// and line spacing in force, the text style, and the page-file markers, which are lines
// of their own that divide the pages instead of being printed.
#include <cstdint>
#include <string>

#include "render/stream_render.h"
#include "render/stream_render_pages.h"

namespace nytax::render {

struct TextStyle {
  bool underline = false;
  bool doubleStrike = false;
  bool emphasised = false;
  ScriptPosition script = ScriptPosition::NONE;
};

class PrintHead {
 public:
  // The languages differ at the line's end: on an ESC/P printer a line feed also returns
  // the carriage, and a character that does not fit before the right end of the line goes
  // to the start of the next; on a PCL printer neither happens (the character is lost).
  PrintHead(bool pageFile, PrinterLanguage language, PageHandler onPage);

  TextStyle style;
  int32_t columnWidth = COLUMN_WIDTH;
  int32_t lineSpacing = LINE_HEIGHT;

  // A text byte: its CP437 glyph at the head, which then moves one column on.
  void print(uint8_t byte);
  void carriageReturn();
  void lineFeed() { advanceLines(lineSpacing); }
  void advanceLines(int32_t distance);
  void formFeed();
  void backspace();
  void horizontalTab();
  // A printer reset: the page is ejected when anything was printed on it.
  void resetPage();

  int32_t x() const { return x_; }
  int32_t y() const { return y_; }
  void moveTo(int32_t x, int32_t y);

  // The end of the stream (see PageAssembler::finish).
  void finish();

 private:
  enum class MarkerState { LINE_START, ONE_BACKSLASH, IN_MARKER, IN_LINE };

  void ink(uint8_t byte);
  bool takenByMarker(uint8_t byte);
  // Whatever is not text ends a lone backslash's wait for a second one, and ends a marker.
  bool settleMarker();

  bool pageFile_;
  bool escP_;
  int32_t x_ = 0;
  int32_t y_ = 0;
  MarkerState markerState_ = MarkerState::LINE_START;
  std::string marker_;
  PageAssembler pages_;
};

}  // namespace nytax::render
