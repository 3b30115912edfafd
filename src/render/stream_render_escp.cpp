// The ESC/P codes the print layouts send (Epson-compatible dot-matrix printers): the
// carriage and paper movements, condensed print, underline, double strike and emphasised
// print, sub- and superscript, line spacing and the printer reset.
#include "render/stream_render_escp.h"

#include <cstdint>

namespace nytax::render {
namespace {

constexpr uint8_t ESCAPE = 27;
// ESC 3 n: n/216 inch.
constexpr int32_t UNITS_PER_216TH = UNITS_PER_INCH / 216;

// The argument of switches such as ESC "-" may be sent as a number or as a digit.
bool switchedOn(uint8_t argument) { return (argument & 1) != 0; }

uint8_t argumentAt(std::string_view stream, size_t position) {
  return position < stream.size() ? static_cast<uint8_t>(stream[position]) : 0;
}

void resetPrinter(PrintHead& head) {
  head.style = TextStyle{};
  head.columnWidth = COLUMN_WIDTH;
  head.lineSpacing = LINE_HEIGHT;
}

// ESC "4" stands where the other printers get ESC "@" (printer types 3 and 4); it sets
// nothing that shows on the page.
void runEscape(std::string_view stream, size_t start, PrintHead& head) {
  const uint8_t command = argumentAt(stream, start + 1);
  const uint8_t argument = argumentAt(stream, start + 2);
  switch (command) {
    case '-':
      head.style.underline = switchedOn(argument);
      break;
    case 'G':
      head.style.doubleStrike = true;
      break;
    case 'H':
      head.style.doubleStrike = false;
      break;
    case 'E':
      head.style.emphasised = true;
      break;
    case 'F':
      head.style.emphasised = false;
      break;
    case 'S':
      head.style.script =
          switchedOn(argument) ? ScriptPosition::SUBSCRIPT : ScriptPosition::SUPERSCRIPT;
      break;
    case 'T':
      head.style.script = ScriptPosition::NONE;
      break;
    case '2':
      head.lineSpacing = LINE_HEIGHT;
      break;
    case '3':
      head.lineSpacing = argument * UNITS_PER_216TH;
      break;
    case '@':
      resetPrinter(head);
      break;
    default:
      break;
  }
}

void runControl(uint8_t byte, PrintHead& head) {
  switch (byte) {
    case '\r':
      head.carriageReturn();
      break;
    case '\n':
    case '\v':  // no vertical tab stops are ever set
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
    case 15:
      head.columnWidth = CONDENSED_COLUMN_WIDTH;
      break;
    case 18:
      head.columnWidth = COLUMN_WIDTH;
      break;
    default:
      break;  // bell, double width for a line, printer select: nothing to draw
  }
}

}  // namespace

void renderEscPStream(std::string_view stream, PrintHead& head) {
  size_t position = 0;
  while (position < stream.size()) {
    const uint8_t byte = static_cast<uint8_t>(stream[position]);
    if (byte == ESCAPE) {
      runEscape(stream, position, head);
      position += escPSequenceLength(stream, position);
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
