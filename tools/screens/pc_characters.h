#pragma once
// Screen sources are UTF-8; screen files hold the PC's own character bytes (code page 437).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace nytax::screens {

// One character of a UTF-8 text and the bytes it took.
struct Utf8Character {
  char32_t code = 0;
  size_t length = 0;  // 0 for a malformed sequence
};

Utf8Character readUtf8Character(std::string_view text, size_t at);

// The PC byte of a printable character: ASCII 32..126 as itself, others from the code
// page's upper half; nothing for control codes and characters the code page lacks.
std::optional<uint8_t> pcByteOf(char32_t character);

// A PC byte string as UTF-8, each byte as its glyph.
std::string pcBytesToUtf8(std::string_view bytes);

}  // namespace nytax::screens
