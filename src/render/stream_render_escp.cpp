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

void resetPrinter(PrintHead& head) {
  head.style = TextStyle{};
  head.columnWidth = COLUMN_WIDTH;
  head.lineSpacing = LINE_HEIGHT;
}

// ESC "4" stands where the other printers get ESC "@" (printer types 3 and 4); it sets
// nothing that shows on the page.
void runEscape(uint8_t command, uint8_t argument, PrintHead& head) {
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

void EscPReader::read(std::string_view bytes) {
  for (char byte : bytes) take(static_cast<uint8_t>(byte));
}

void EscPReader::take(uint8_t byte) {
  switch (state_) {
    case State::TEXT:
      if (byte == ESCAPE) {
        state_ = State::COMMAND;
      } else if (byte < 32 || byte == 127) {
        runControl(byte, head_);
      } else {
        head_.print(byte);
      }
      return;
    case State::COMMAND:
      startSequence(byte);
      return;
    case State::HEADER:
      header_[headerTaken_++] = byte;
      if (headerTaken_ == headerLength_) endHeader();
      return;
    case State::THROUGH_NUL:
      if (byte == 0) state_ = State::TEXT;
      return;
    case State::DATA:
      if (--dataLeft_ == 0) state_ = State::TEXT;
      return;
  }
}

void EscPReader::startSequence(uint8_t command) {
  const EscPArguments arguments = escPArguments(command);
  command_ = command;
  header_ = {};
  headerLength_ = arguments.header;
  headerTaken_ = 0;
  throughNul_ = arguments.throughNul;
  state_ = State::HEADER;
  if (headerLength_ == 0) endHeader();
}

// The sequence takes effect once its arguments are known; what follows them is stepped
// over, however many blocks it spans.
void EscPReader::endHeader() {
  runEscape(command_, header_[0], head_);
  dataLeft_ = escPDataLength(command_, header_);
  state_ = throughNul_ ? State::THROUGH_NUL : dataLeft_ > 0 ? State::DATA : State::TEXT;
}

}  // namespace nytax::render
