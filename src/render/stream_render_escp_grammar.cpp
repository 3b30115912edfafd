// The lengths of ESC/P escape sequences, so that a sequence the renderer has no use for
// is stepped over whole and its arguments never print as text.
#include <string_view>

#include "render/stream_render_escp.h"

namespace nytax::render {
namespace {

constexpr std::string_view ONE_ARGUMENT = " !%+-/3AIJNQRSUWaijklmpqrstwx\x19";
constexpr std::string_view TWO_ARGUMENTS = "$\\?cef";
constexpr std::string_view THREE_ARGUMENTS = ":&X";

bool isOneOf(std::string_view commands, uint8_t command) {
  return commands.find(static_cast<char>(command)) != std::string_view::npos;
}

size_t littleEndianCount(uint8_t low, uint8_t high) { return low + 256u * high; }

}  // namespace

EscPArguments escPArguments(uint8_t command) {
  if (isOneOf(ONE_ARGUMENT, command)) return {1, false};
  if (isOneOf(TWO_ARGUMENTS, command)) return {2, false};
  if (isOneOf(THREE_ARGUMENTS, command)) return {3, false};
  switch (command) {
    case 'C':  // page length in lines, or NUL and the length in inches
    case 'K':  // bit images: a count of columns, one byte each
    case 'L':
    case 'Y':
    case 'Z':
      return {command == 'C' ? 1u : 2u, false};
    case 'B':  // vertical and horizontal tab stops
    case 'D':
      return {0, true};
    case 'b':  // a channel's vertical tab stops
      return {1, true};
    case '^':  // nine-pin graphics: density, then a count of columns
    case '*':  // bit image of a density
    case '(':  // extended commands carry their own length
      return {3, false};
    default:
      return {0, false};
  }
}

size_t escPDataLength(uint8_t command, const EscPHeader& header) {
  switch (command) {
    case 'C':
      return header[0] == 0 ? 1 : 0;
    case 'K':
    case 'L':
    case 'Y':
    case 'Z':
      return littleEndianCount(header[0], header[1]);
    case '^':  // two bytes a column
      return 2 * littleEndianCount(header[1], header[2]);
    case '*': {  // 1, 3 or 6 bytes a column
      const size_t perColumn = header[0] < 32 ? 1 : header[0] < 64 ? 3 : 6;
      return perColumn * littleEndianCount(header[1], header[2]);
    }
    case '(':
      return littleEndianCount(header[1], header[2]);
    default:
      return 0;
  }
}

}  // namespace nytax::render
