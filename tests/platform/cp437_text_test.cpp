#include "platform/cp437_text.h"

#include <gtest/gtest.h>

namespace nytax::platform {
namespace {

TEST(Cp437TextTest, PcBytesBecomeTheirGlyphs) {
  EXPECT_EQ(utf8FromCp437("JOHN Q  "), "JOHN Q  ");
  EXPECT_EQ(utf8FromCp437("CAF\x82"), "CAF\u00E9");
  EXPECT_EQ(utf8FromCp437("\xC4\xB3"), "\u2500\u2502");
  EXPECT_EQ(utf8FromCp437("\x9C"), "\u00A3");
}

// Every byte but 0 (shown as a blank, like the space) comes back from its glyph.
TEST(Cp437TextTest, GlyphsBecomeTheirPcBytesAgain) {
  for (int byte = 1; byte < 256; ++byte) {
    const std::string pc(1, static_cast<char>(byte));
    EXPECT_EQ(cp437FromUtf8(utf8FromCp437(pc)), pc) << "byte " << byte;
  }
  EXPECT_EQ(cp437FromUtf8("CAF\u00C9"), "CAF\x90");
  EXPECT_EQ(cp437FromUtf8("\u20AC"), std::nullopt);    // no euro sign on the PC
  EXPECT_EQ(cp437FromUtf8("\xC3"), std::nullopt);      // a sequence cut short
  EXPECT_EQ(cp437FromUtf8("\x80"), std::nullopt);      // a continuation byte alone
  EXPECT_EQ(cp437FromUtf8("\xC3\x28"), std::nullopt);  // a bad continuation
}

// The names and descriptions of returns titled in a PDF document, as the PC shows them.
TEST(Cp437TextTest, PcTextBecomesTheGlyphsThePcShows) {
  const struct {
    std::string pcText;
    std::string utf8;
  } cases[] = {
      {"SMITH    JOHN SMITH 1989", "SMITH    JOHN SMITH 1989"},
      {"M\x9aLLER \x9c", "MÜLLER £"},  // two bytes each
      {"\xc9\xcd\xbb", "╔═╗"},         // three bytes each
      {"\x01", "☺"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(utf8FromCp437(c.pcText), c.utf8) << c.utf8;
}

}  // namespace
}  // namespace nytax::platform
