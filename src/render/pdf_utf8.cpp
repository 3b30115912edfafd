#include "render/pdf_utf8.h"

#include <cstdint>

#include "platform/cp437.h"

namespace nytax::render {

void appendUtf8(std::string& text, char32_t glyph) {
  if (glyph < 0x80) {
    text += static_cast<char>(glyph);
  } else if (glyph < 0x800) {
    text += static_cast<char>(0xC0 | (glyph >> 6));
    text += static_cast<char>(0x80 | (glyph & 0x3F));
  } else {
    text += static_cast<char>(0xE0 | (glyph >> 12));
    text += static_cast<char>(0x80 | ((glyph >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (glyph & 0x3F));
  }
}

std::string utf8FromPcText(std::string_view bytes) {
  std::string text;
  for (char byte : bytes) appendUtf8(text, platform::cp437Glyph(static_cast<uint8_t>(byte)));
  return text;
}

}  // namespace nytax::render
