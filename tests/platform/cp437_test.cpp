/*
 * Checks the code page 437 table in both directions: from a screen byte to the Unicode glyph drawn
 * for it, and from a typed character back to its byte. The way back covers only bytes 128 to 255,
 * so callers have to deal with plain ASCII themselves.
 */
#include "platform/cp437.h"

#include <gtest/gtest.h>

#include <set>

namespace nytax::platform {
namespace {

TEST(Cp437, ShowsTheGlyphsOfThePcScreen) {
  struct Case {
    uint8_t byte;
    char32_t glyph;
  };
  const Case cases[] = {
      {0x00, U' '},      {0x01, U'\u263A'}, {0x07, U'\u2022'}, {0x0D, U'\u266A'}, {0x10, U'\u25BA'},
      {0x18, U'\u2191'}, {0x1B, U'\u2190'}, {0x1F, U'\u25BC'}, {0x20, U' '},      {0x41, U'A'},
      {0x7E, U'~'},      {0x7F, U'\u2302'}, {0x80, U'\u00C7'}, {0x9B, U'\u00A2'}, {0x9C, U'\u00A3'},
      {0xB0, U'\u2591'}, {0xB1, U'\u2592'}, {0xB2, U'\u2593'}, {0xB3, U'\u2502'}, {0xBA, U'\u2551'},
      {0xBB, U'\u2557'}, {0xBC, U'\u255D'}, {0xC4, U'\u2500'}, {0xC8, U'\u255A'}, {0xC9, U'\u2554'},
      {0xCD, U'\u2550'}, {0xDA, U'\u250C'}, {0xDB, U'\u2588'}, {0xE1, U'\u00DF'}, {0xE3, U'\u03C0'},
      {0xF8, U'\u00B0'}, {0xFE, U'\u25A0'}, {0xFF, U'\u00A0'},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(cp437Glyph(c.byte), c.glyph) << "byte " << int(c.byte);
  }
}

TEST(Cp437, EveryByteButZeroHasAGlyphOfItsOwn) {
  std::set<char32_t> glyphs;
  // Starts at 1 because byte 0 is drawn as a space, the same glyph as byte 0x20.
  for (int byte = 1; byte < 256; ++byte) {
    char32_t glyph = cp437Glyph(static_cast<uint8_t>(byte));
    EXPECT_TRUE(glyphs.insert(glyph).second) << "byte " << byte << " repeats a glyph";
    // No glyph may be a control character, which a terminal would act on instead of drawing. 0xA0
    // is just outside the range, since byte 0xFF maps to it.
    EXPECT_FALSE(glyph < 0x20 || (glyph >= 0x7F && glyph < 0xA0)) << "byte " << byte;
  }
}

TEST(Cp437, TypedCharactersFindTheirUpperHalfByte) {
  for (int byte = 128; byte < 256; ++byte) {
    // This round trip works only while no two upper bytes share a glyph.
    EXPECT_EQ(cp437ByteForGlyph(cp437Glyph(static_cast<uint8_t>(byte))), byte);
  }
  EXPECT_EQ(cp437ByteForGlyph(U'\u00E9'), 0x82);          // é
  EXPECT_EQ(cp437ByteForGlyph(U'\u20AC'), std::nullopt);  // the euro came later
  EXPECT_EQ(cp437ByteForGlyph(U'\u263A'), std::nullopt);  // a control picture is no key
  EXPECT_EQ(cp437ByteForGlyph(U'A'), std::nullopt);
}

}  // namespace
}  // namespace nytax::platform
