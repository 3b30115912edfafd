/*
 * Converts between UTF-8 and PC character bytes: reading gives one code point at a time, which can
 * then be looked up as a PC byte, and PC bytes are turned back glyph by glyph.
 */
#include "screens/pc_characters.h"

#include "platform/cp437.h"
#include "platform/utf8.h"

namespace nytax::screens {

// `at` must lie inside the text. The bytes C3 A9 give 3 from the lead, then 3 * 64 + 41 = 233.
Utf8Character readUtf8Character(std::string_view text, size_t at) {
  const auto lead = static_cast<uint8_t>(text[at]);
  if (lead < 0x80) return {lead, 1};
  size_t length = 0;
  char32_t code = 0;
  if ((lead & 0xE0) == 0xC0) {
    length = 2;
    code = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3;
    code = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4;
    code = lead & 0x07;
  } else {
    return {0, 0};
  }
  // Tested before the loop, which would otherwise read past the end of a cut-off sequence.
  if (at + length > text.size()) return {0, 0};
  for (size_t i = 1; i < length; ++i) {
    const auto next = static_cast<uint8_t>(text[at + i]);
    if ((next & 0xC0) != 0x80) return {0, 0};
    code = (code << 6) | (next & 0x3F);
  }
  return {code, length};
}

std::optional<uint8_t> pcByteOf(char32_t character) {
  if (character >= 0x20 && character < 0x7F) return static_cast<uint8_t>(character);
  return platform::cp437ByteForGlyph(character);
}

std::string pcBytesToUtf8(std::string_view bytes) {
  std::string out;
  for (char byte : bytes)
    platform::appendUtf8(out, platform::cp437Glyph(static_cast<uint8_t>(byte)));
  return out;
}

}  // namespace nytax::screens
