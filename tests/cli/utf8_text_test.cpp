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

}  // namespace
}  // namespace nytax::cli
