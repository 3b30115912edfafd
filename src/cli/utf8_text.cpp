#include "cli/utf8_text.h"

#include "platform/cp437.h"

namespace nytax::cli {
namespace {

void appendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// The code point that starts at `position`, which moves past it; nothing for a byte that
// starts no well-formed sequence.
std::optional<char32_t> decodeUtf8(std::string_view text, size_t& position) {
  const auto lead = static_cast<uint8_t>(text[position++]);
  if (lead < 0x80) return lead;
  const int following = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
  if (following < 0 || lead > 0xF4 || position + following > text.size()) return std::nullopt;
  char32_t c = lead & (0x3F >> following);
  for (int i = 0; i < following; ++i) {
    const auto next = static_cast<uint8_t>(text[position++]);
    if ((next & 0xC0) != 0x80) return std::nullopt;
    c = (c << 6) | (next & 0x3F);
  }
  return c;
}

// The byte showing `c`: printable ASCII as itself, then the code page's upper half, then
// the pictures of the control codes, which `utf8FromCp437` writes for those bytes.
std::optional<uint8_t> cp437ByteOf(char32_t c) {
  if (c >= 0x20 && c < 0x7F) return static_cast<uint8_t>(c);
  if (const auto upper = platform::cp437ByteForGlyph(c)) return upper;
  for (int byte = 0; byte < 0x20; ++byte) {
    if (platform::cp437Glyph(static_cast<uint8_t>(byte)) == c) return static_cast<uint8_t>(byte);
  }
  if (platform::cp437Glyph(0x7F) == c) return static_cast<uint8_t>(0x7F);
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
    appendUtf8(out, platform::cp437Glyph(byte));
    start = i + 1;
  }
  out.append(bytes, start, bytes.size() - start);
}

}  // namespace nytax::cli
