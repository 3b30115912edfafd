#include "render/stream_render_pcl.h"

#include <cmath>
#include <cstdint>

#include "render/stream_render_pcl_grammar.h"

namespace nytax::render {
namespace {

constexpr uint8_t ESCAPE = 27;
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

// A pitch too fine to give a character any width is ignored, as a printer has none.
void setColumnWidth(int32_t width, PrintHead& head) {
  if (width > 0) head.columnWidth = width;
}

void setPrimaryFont(const PclCommand& command, PrintHead& head) {
  const double number = command.value.number;
  if (command.parameter == 'H' && number > 0)
    setColumnWidth(units(1 / number, UNITS_PER_INCH), head);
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
  if (family == '&' && group == 'k' && command.parameter == 'H' && command.value.number > 0) {
    setColumnWidth(units(command.value.number, UNITS_PER_120TH), head);
    return;
  }
  if (family == '(' && group == 's') setPrimaryFont(command, head);
}

// Transparent print data prints every byte as a character; other data (fonts, raster
// graphics) draws nothing here.
void takeData(const PclCommand& command, std::string_view data, PrintHead& head) {
  if (command.parameter != 'X') return;
  for (char byte : data) head.print(static_cast<uint8_t>(byte));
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

void renderPclStream(std::string_view stream, PrintHead& head) {
  const auto onCommand = [&head](const PclCommand& command) { runCommand(command, head); };
  const auto onData = [&head](const PclCommand& command, std::string_view data) {
    takeData(command, data, head);
  };
  size_t position = 0;
  while (position < stream.size()) {
    const uint8_t byte = static_cast<uint8_t>(stream[position]);
    if (byte == ESCAPE) {
      position += readPclSequence(stream, position, onCommand, onData);
      continue;
    }
    if (byte < 32 || byte == 127) {
      runControl(byte, head);
    } else {
      head.print(byte);
    }
    ++position;
  }
}

}  // namespace nytax::render
