#include "cli/utf8_text.h"

#include <gtest/gtest.h>

namespace nytax::cli {
namespace {

TEST(Utf8TextTest, PcBytesBecomeTheirGlyphs) {
  EXPECT_EQ(utf8FromCp437("JOHN Q  "), "JOHN Q  ");
  EXPECT_EQ(utf8FromCp437("CAF\x82"), "CAF\u00E9");
  EXPECT_EQ(utf8FromCp437("\xC4\xB3"), "\u2500\u2502");
  EXPECT_EQ(utf8FromCp437("\x9C"), "\u00A3");
}

// Every byte but 0 (shown as a blank, like the space) comes back from its glyph.
TEST(Utf8TextTest, GlyphsBecomeTheirPcBytesAgain) {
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

}  // namespace
}  // namespace nytax::cli
