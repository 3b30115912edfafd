#pragma once
// Code page 437, the character set of the PC text screen, as Unicode: how a byte of the
// video buffer looks on a Unicode terminal, and which byte a typed character stands for.
#include <cstdint>
#include <optional>

namespace nytax::platform {

// The glyph the PC shows for the byte. Byte 0 shows as a blank, as the display adapter
// draws it; the other control codes show their PC pictures (smileys, arrows, card suits).
char32_t cp437Glyph(uint8_t byte);

// The byte 128..255 whose glyph is `glyph`, for characters typed on a Unicode keyboard
// (accented letters, currency signs); nothing for a character the code page lacks. The
// pictures of the control codes are not keys, so they have no byte here.
std::optional<uint8_t> cp437ByteForGlyph(char32_t glyph);

}  // namespace nytax::platform
