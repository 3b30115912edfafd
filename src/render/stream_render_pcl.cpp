#include "render/stream_render_pcl.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "render/stream_render_pcl_grammar.h"

namespace nytax::render {
namespace {

constexpr int32_t UNITS_PER_DOT = UNITS_PER_INCH / 300;
constexpr int32_t UNITS_PER_DECIPOINT = UNITS_PER_INCH / 720;
constexpr int32_t UNITS_PER_48TH = UNITS_PER_INCH / 48;
constexpr int32_t UNITS_PER_120TH = UNITS_PER_INCH / 120;

int32_t units(double count, int32_t unit) {
  const double value = std::round(count * unit);
  if (value > 4 * PAGE_HEIGHT) return 4 * PAGE_HEIGHT;
  if (value < -4 * PAGE_HEIGHT) return -4 * PAGE_HEIGHT;
  return static_cast<int32_t>(value);
}

// A position given absolutely, or as a signed move from the current one.
int32_t position(const PclValue& value, int32_t current, int32_t unit) {
  const int32_t distance = units(value.number, unit);
  return value.relative ? current + distance : distance;
}

void resetPrinter(PrintHead& head) {
  head.resetPage();
  head.style = TextStyle{};
  head.columnWidth = COLUMN_WIDTH;
  head.lineSpacing = LINE_HEIGHT;
}

void moveCursor(const PclCommand& command, PrintHead& head) {
  const PclValue& value = command.value;
  if (command.family == '&') {
    switch (command.parameter) {
      case 'R':
        head.moveTo(head.x(), position(value, head.y(), head.lineSpacing));
        return;
      case 'C':
        head.moveTo(position(value, head.x(), head.columnWidth), head.y());
        return;
      case 'H':
        head.moveTo(position(value, head.x(), UNITS_PER_DECIPOINT), head.y());
        return;
      case 'V':
        head.moveTo(head.x(), position(value, head.y(), UNITS_PER_DECIPOINT));
        return;
      default:
        return;
    }
  }
  if (command.parameter == 'X') head.moveTo(position(value, head.x(), UNITS_PER_DOT), head.y());
  if (command.parameter == 'Y') head.moveTo(head.x(), position(value, head.y(), UNITS_PER_DOT));
}

// The page setup's lines per inch and vertical motion index set the line spacing; the
// margins and lengths it sets do not move the page's lines (see stream_render.h).
void setPageFormat(const PclCommand& command, PrintHead& head) {
  const double number = command.value.number;
  if (number <= 0) return;
  if (command.parameter == 'D') head.lineSpacing = units(1 / number, UNITS_PER_INCH);
  if (command.parameter == 'C') head.lineSpacing = units(number, UNITS_PER_48TH);
}

// Every pitch and motion index is drawn: one finer than the finest column is drawn at the
// finest, one wider than the line at the line's width (a character that wide never fits on
// it). The width is clamped as a double, before it becomes a count of units.
void setColumnWidth(double width, PrintHead& head) {
  head.columnWidth = static_cast<int32_t>(
      std::round(std::clamp(width, double{FINEST_COLUMN_WIDTH}, double{LINE_WIDTH})));
}

// Characters per inch; none or fewer than none is as wide as can be.
void setPitch(double pitch, PrintHead& head) {
  setColumnWidth(pitch > 0 ? UNITS_PER_INCH / pitch : double{LINE_WIDTH}, head);
}

void setPrimaryFont(const PclCommand& command, PrintHead& head) {
  const double number = command.value.number;
  if (command.parameter == 'H') setPitch(number, head);
  if (command.parameter == 'B') head.style.emphasised = number > 0;
}

void runCommand(const PclCommand& command, PrintHead& head) {
  const char family = command.family;
  const char group = command.group;
  if (family == 'E') return resetPrinter(head);
  if (family == '=') return head.advanceLines(head.lineSpacing / 2);
  if ((family == '&' && group == 'a') || (family == '*' && group == 'p')) {
    return moveCursor(command, head);
  }
  if (family == '&' && group == 'l') return setPageFormat(command, head);
  if (family == '&' && group == 'd') {
    head.style.underline = command.parameter == 'D';
    return;
  }
  if (family == '&' && group == 'k' && command.parameter == 'H') {
    setColumnWidth(command.value.number * UNITS_PER_120TH, head);
    return;
  }
  if (family == '(' && group == 's') setPrimaryFont(command, head);
}

void runControl(uint8_t byte, PrintHead& head) {
  switch (byte) {
    case '\r':
      head.carriageReturn();
      break;
    case '\n':
      head.lineFeed();
      break;
    case '\f':
      head.formFeed();
      break;
    case '\b':
      head.backspace();
      break;
    case '\t':
      head.horizontalTab();
      break;
    default:
      break;  // font shifts and the like: nothing to draw
  }
}

}  // namespace

void PclReader::read(std::string_view bytes) {
  for (char byte : bytes) grammar_.take(static_cast<uint8_t>(byte));
}

void PclReader::text(uint8_t byte) {
  if (byte < 32 || byte == 127) {
    runControl(byte, head_);
  } else {
    head_.print(byte);
  }
}

void PclReader::command(const PclCommand& command) { runCommand(command, head_); }

// Transparent print data prints every byte as a character; other data (fonts, raster
// graphics) draws nothing here.
void PclReader::data(const PclCommand& command, uint8_t byte) {
  if (command.parameter == 'X') head_.print(byte);
}

}  // namespace nytax::render
