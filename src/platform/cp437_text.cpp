#include "platform/cp437_text.h"

#include "platform/cp437.h"
#include "platform/utf8.h"

namespace nytax::platform {
namespace {

// The byte showing `c`: printable ASCII as itself, then the code page's upper half, then
// the pictures of the control codes, which `utf8FromCp437` writes for those bytes.
std::optional<uint8_t> cp437ByteOf(char32_t c) {
  if (c >= 0x20 && c < 0x7F) return static_cast<uint8_t>(c);
  if (const auto upper = cp437ByteForGlyph(c)) return upper;
  for (int byte = 0; byte < 0x20; ++byte) {
    if (cp437Glyph(static_cast<uint8_t>(byte)) == c) return static_cast<uint8_t>(byte);
  }
  if (cp437Glyph(0x7F) == c) return static_cast<uint8_t>(0x7F);
  return std::nullopt;
}

}  // namespace

std::optional<std::string> cp437FromUtf8(std::string_view text) {
  std::string out;
  size_t position = 0;
  while (position < text.size()) {
    const auto c = decodeUtf8(text, position);
    if (!c) return std::nullopt;
    const auto byte = cp437ByteOf(*c);
    if (!byte) return std::nullopt;
    out += static_cast<char>(*byte);
  }
  return out;
}

std::string utf8FromCp437(std::string_view bytes) {
  std::string out;
  appendUtf8FromCp437(out, bytes);
  return out;
}

void appendUtf8FromCp437(std::string& out, std::string_view bytes) {
  // Runs of printable ASCII, what most texts are whole, go over at once.
  size_t start = 0;
  for (size_t i = 0; i < bytes.size(); ++i) {
    const auto byte = static_cast<uint8_t>(bytes[i]);
    if (byte >= 0x20 && byte < 0x7F) continue;
    out.append(bytes, start, i - start);
    appendUtf8(out, cp437Glyph(byte));
    start = i + 1;
  }
  out.append(bytes, start, bytes.size() - start);
}

}  // namespace nytax::platform
