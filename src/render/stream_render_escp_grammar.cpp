// The lengths of ESC/P escape sequences, so that a sequence the renderer has no use for
// is stepped over whole and its arguments never print as text.
#include <algorithm>
#include <cstdint>
#include <string_view>

#include "render/stream_render_escp.h"

namespace nytax::render {
namespace {

constexpr std::string_view ONE_ARGUMENT = " !%+-/3AIJNQRSUWaijklmpqrstwx\x19";
constexpr std::string_view TWO_ARGUMENTS = "$\\?cef";
constexpr std::string_view THREE_ARGUMENTS = ":&X";

uint8_t byteAt(std::string_view stream, size_t position) {
  return position < stream.size() ? static_cast<uint8_t>(stream[position]) : 0;
}

size_t littleEndianCount(std::string_view stream, size_t position) {
  return byteAt(stream, position) + 256u * byteAt(stream, position + 1);
}

// Bytes after the command byte up to and including the NUL that ends a list.
size_t throughNul(std::string_view stream, size_t position) {
  const size_t nul = stream.find('\0', position);
  return (nul == std::string_view::npos ? stream.size() : nul + 1) - position;
}

// Bytes of arguments and data after the command byte at `command`.
size_t argumentLength(std::string_view stream, size_t command) {
  const char code = stream[command];
  const size_t next = command + 1;
  if (ONE_ARGUMENT.find(code) != std::string_view::npos) return 1;
  if (TWO_ARGUMENTS.find(code) != std::string_view::npos) return 2;
  if (THREE_ARGUMENTS.find(code) != std::string_view::npos) return 3;
  switch (code) {
    case 'C':  // page length in lines, or NUL and the length in inches
      return byteAt(stream, next) == 0 ? 2 : 1;
    case 'B':  // vertical and horizontal tab stops
    case 'D':
      return throughNul(stream, next);
    case 'b':  // a channel's vertical tab stops
      return 1 + throughNul(stream, next + 1);
    case 'K':  // bit images: a count of columns, one byte each
    case 'L':
    case 'Y':
    case 'Z':
      return 2 + littleEndianCount(stream, next);
    case '^':  // nine-pin graphics: two bytes a column
      return 3 + 2 * littleEndianCount(stream, next + 1);
    case '*': {  // bit image of a density: 1, 3 or 6 bytes a column
      const uint8_t density = byteAt(stream, next);
      const size_t perColumn = density < 32 ? 1 : density < 64 ? 3 : 6;
      return 3 + perColumn * littleEndianCount(stream, next + 1);
    }
    case '(':  // extended commands carry their own length
      return 3 + littleEndianCount(stream, next + 1);
    default:
      return 0;
  }
}

}  // namespace

size_t escPSequenceLength(std::string_view stream, size_t start) {
  const size_t command = start + 1;
  if (command >= stream.size()) return stream.size() - start;
  return std::min(stream.size() - start, 2 + argumentLength(stream, command));
}

}  // namespace nytax::render
