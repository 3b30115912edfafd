/*
 * Maps each byte through cp437Glyph and appends it as UTF-8, so the result can outgrow the input.
 */
#include "render/pdf_utf8.h"

#include <cstdint>

#include "platform/cp437.h"
#include "render/utf8_encoding.h"

namespace nytax::render {

std::string utf8FromPcText(std::string_view bytes) {
  std::string text;
  for (char byte : bytes) appendUtf8(text, platform::cp437Glyph(static_cast<uint8_t>(byte)));
  return text;
}

}  // namespace nytax::render
