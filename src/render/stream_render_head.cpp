#include "render/stream_render_head.h"

#include <algorithm>

#include "platform/cp437.h"

namespace nytax::render {
namespace {

constexpr int32_t TAB_COLUMNS = 8;

}  // namespace

PrintHead::PrintHead(bool pageFile, PrinterLanguage language, PageHandler onPage)
    : pageFile_(pageFile), escP_(language == PrinterLanguage::ESC_P), pages_(std::move(onPage)) {}

void PrintHead::print(uint8_t byte) {
  if (pageFile_ && takenByMarker(byte)) return;
  ink(byte);
}

void PrintHead::carriageReturn() {
  // A marker line ends with a carriage return and a line feed; the line feed ends it.
  if (markerState_ == MarkerState::IN_MARKER) return;
  settleMarker();
  x_ = 0;
  // The first marker of a run follows the printer set-up, which ends with a carriage
  // return and may hold text of its own.
  markerState_ = MarkerState::LINE_START;
}

void PrintHead::advanceLines(int32_t distance) {
  if (settleMarker()) return;
  if (escP_) x_ = 0;
  y_ += distance;
  if (y_ >= PAGE_HEIGHT) {
    pages_.overflowPage();
    y_ = 0;
  }
  markerState_ = MarkerState::LINE_START;
}

void PrintHead::formFeed() {
  if (settleMarker()) return;
  pages_.feedPage();
  x_ = 0;
  y_ = 0;
  markerState_ = MarkerState::LINE_START;
}

void PrintHead::backspace() {
  if (settleMarker()) return;
  x_ = std::max(0, x_ - columnWidth);
}

void PrintHead::horizontalTab() {
  if (settleMarker()) return;
  const int32_t stop = (x_ / (TAB_COLUMNS * columnWidth) + 1) * TAB_COLUMNS * columnWidth;
  if (stop < LINE_WIDTH) x_ = stop;
}

void PrintHead::resetPage() {
  if (settleMarker()) return;
  pages_.ejectPrintedPage();
  x_ = 0;
  y_ = 0;
  markerState_ = MarkerState::LINE_START;
}

void PrintHead::moveTo(int32_t x, int32_t y) {
  if (settleMarker()) return;
  x_ = std::clamp(x, 0, LINE_WIDTH);
  y_ = std::clamp(y, 0, PAGE_HEIGHT - LINE_HEIGHT);
}

void PrintHead::finish() {
  settleMarker();
  pages_.finish();
}

void PrintHead::ink(uint8_t byte) {
  if (x_ + columnWidth > LINE_WIDTH) {
    if (!escP_) return;
    carriageReturn();
    lineFeed();
  }
  // The printable ASCII bytes, most of a print run, are their own glyphs. Byte 255 is the
  // PC's non-breaking space: no ink. A blank leaves none unless it is underlined.
  const char32_t glyph = byte >= 0x20 && byte < 0x7F ? byte
                         : byte == 255               ? U' '
                                                     : platform::cp437Glyph(byte);
  if (glyph != U' ' || style.underline) {
    PrintedCell cell;
    cell.x = x_;
    cell.y = y_;
    cell.width = columnWidth;
    cell.glyph = glyph;
    cell.underline = style.underline;
    cell.bold = style.doubleStrike || style.emphasised;
    cell.script = style.script;
    pages_.place(cell);
  }
  x_ += columnWidth;
}

// A marker is a line whose first two characters, after a line feed or a carriage return,
// are backslashes; the rest of the line up to its line feed is the marker's text.
bool PrintHead::takenByMarker(uint8_t byte) {
  switch (markerState_) {
    case MarkerState::IN_MARKER:
      marker_ += static_cast<char>(byte);
      return true;
    case MarkerState::LINE_START:
      if (byte == '\\' && x_ == 0) {
        markerState_ = MarkerState::ONE_BACKSLASH;
        return true;
      }
      markerState_ = MarkerState::IN_LINE;
      return false;
    case MarkerState::ONE_BACKSLASH:
      if (byte == '\\') {
        markerState_ = MarkerState::IN_MARKER;
        marker_.clear();
        return true;
      }
      settleMarker();
      return false;
    case MarkerState::IN_LINE:
      return false;
  }
  return false;
}

// True when the marker ended: its line feed (or whatever ends it) then starts the marked
// page at its top, and does nothing more.
bool PrintHead::settleMarker() {
  if (markerState_ == MarkerState::ONE_BACKSLASH) {
    markerState_ = MarkerState::IN_LINE;
    ink('\\');
    return false;
  }
  if (markerState_ != MarkerState::IN_MARKER) return false;
  pages_.startMarkedPage(marker_);
  marker_.clear();
  x_ = 0;
  y_ = 0;
  markerState_ = MarkerState::LINE_START;
  return true;
}

}  // namespace nytax::render
