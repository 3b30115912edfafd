/*
 * Tries pairs of code page 437 bytes and expected UTF-8 in one loop, with the control byte 1,
 * which shows as a glyph, and the empty string among them.
 */
#include "render/pdf_utf8.h"

#include <gtest/gtest.h>

namespace nytax::testing {
namespace {

TEST(PdfUtf8Test, PcTextBecomesTheGlyphsThePcShows) {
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
  for (const auto& c : cases) EXPECT_EQ(render::utf8FromPcText(c.pcText), c.utf8) << c.utf8;
}

}  // namespace
}  // namespace nytax::testing
