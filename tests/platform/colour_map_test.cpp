#include "platform/colour_map.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>

namespace nytax::platform {
namespace {

TEST(ColourMap, PcColoursBecomeAnsiColours) {
  // PC order: blue, green, cyan, red, magenta, brown, grey; ANSI has red and blue swapped.
  const short expected[16] = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};
  for (int pc = 0; pc < 16; ++pc) EXPECT_EQ(ansiColour(pc), expected[pc]) << "PC colour " << pc;
}

TEST(ColourMap, DepthFollowsWhatTheTerminalOffers) {
  struct Case {
    TerminalColours terminal;
    ColourDepth depth;
  };
  const Case cases[] = {
      {{256, 65536, false}, ColourDepth::SIXTEEN},   {{16, 256, false}, ColourDepth::SIXTEEN},
      {{16, 64, false}, ColourDepth::EIGHT},         {{8, 64, false}, ColourDepth::EIGHT},
      {{8, 32, false}, ColourDepth::MONOCHROME},     {{0, 0, false}, ColourDepth::MONOCHROME},
      {{256, 65536, true}, ColourDepth::MONOCHROME},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(colourDepthFor(c.terminal), c.depth)
        << c.terminal.colours << " colours, " << c.terminal.pairs << " pairs";
  }
}

struct StyleCase {
  uint8_t attribute;
  ColourDepth depth;
  short foreground;
  short background;
  bool bold;
  bool reverse;
  bool hidden;
};

TEST(ColourMap, AttributesInColour) {
  const StyleCase cases[] = {
      // Default grey on black; white for the bright roles.
      {0x07, ColourDepth::SIXTEEN, 7, 0, false, false, false},
      {0x0F, ColourDepth::SIXTEEN, 15, 0, false, false, false},
      {0x0F, ColourDepth::EIGHT, 7, 0, true, false, false},
      // A red message on blue, and the same with the bright bit.
      {0x14, ColourDepth::SIXTEEN, 1, 4, false, false, false},
      {0x1C, ColourDepth::SIXTEEN, 9, 4, false, false, false},
      {0x1C, ColourDepth::EIGHT, 1, 4, true, false, false},
      // The edit attribute: black on light grey.
      {0x70, ColourDepth::SIXTEEN, 0, 7, false, false, false},
      // Blank areas: foreground equals background, nothing shows.
      {0x00, ColourDepth::SIXTEEN, 0, 0, false, false, true},
      {0x11, ColourDepth::EIGHT, 4, 4, false, false, true},
      // Dark grey on black is visible even where it is bold black.
      {0x08, ColourDepth::EIGHT, 0, 0, true, false, false},
      // The blink bit: a bright background with sixteen colours, ignored with eight.
      {0x9F, ColourDepth::SIXTEEN, 15, 12, false, false, false},
      {0x9F, ColourDepth::EIGHT, 7, 4, true, false, false},
      {0x88, ColourDepth::SIXTEEN, 8, 8, false, false, true},
  };
  for (const StyleCase& c : cases) {
    int pairs = c.depth == ColourDepth::SIXTEEN ? 65536 : 64;
    CellStyle style = cellStyleFor(c.attribute, c.depth, pairs);
    SCOPED_TRACE(testing::Message() << "attribute " << std::hex << int(c.attribute));
    EXPECT_EQ(style.foreground, c.foreground);
    EXPECT_EQ(style.background, c.background);
    EXPECT_EQ(style.bold, c.bold);
    EXPECT_EQ(style.reverse, c.reverse);
    EXPECT_EQ(style.hidden, c.hidden);
    EXPECT_EQ(style.pair, colourPairFor(style.foreground, style.background, c.depth));
  }
}

TEST(ColourMap, AttributesWithoutColour) {
  const StyleCase cases[] = {
      {0x07, ColourDepth::MONOCHROME, 7, 0, false, false, false},
      {0x0F, ColourDepth::MONOCHROME, 7, 0, true, false, false},
      {0x70, ColourDepth::MONOCHROME, 7, 0, false, true, false},  // the edit field
      {0x71, ColourDepth::MONOCHROME, 7, 0, false, true, false},  // key label on blue
      {0x17, ColourDepth::MONOCHROME, 7, 0, false, false, false},
      {0x1E, ColourDepth::MONOCHROME, 7, 0, true, false, false},
      {0x00, ColourDepth::MONOCHROME, 7, 0, false, false, true},
      {0x77, ColourDepth::MONOCHROME, 7, 0, false, false, true},
  };
  for (const StyleCase& c : cases) {
    CellStyle style = cellStyleFor(c.attribute, c.depth, 0);
    SCOPED_TRACE(testing::Message() << "attribute " << std::hex << int(c.attribute));
    EXPECT_EQ(style.pair, 0);
    EXPECT_EQ(style.bold, c.bold);
    EXPECT_EQ(style.reverse, c.reverse);
    EXPECT_EQ(style.hidden, c.hidden);
  }
}

// Every attribute gets a pair the terminal has (never pair 0, the terminal's default),
// and two different colour combinations never share one, also where the terminal has
// exactly as many pairs as combinations.
TEST(ColourMap, PairsFitTheTerminalAndDoNotCollide) {
  for (auto [depth, pairs] : {std::pair{ColourDepth::SIXTEEN, 256},
                              {ColourDepth::EIGHT, 64},
                              {ColourDepth::SIXTEEN, 65536}}) {
    std::map<short, std::pair<short, short>> coloursOfPair;
    for (int attribute = 0; attribute < 256; ++attribute) {
      CellStyle style = cellStyleFor(static_cast<uint8_t>(attribute), depth, pairs);
      SCOPED_TRACE(testing::Message() << "attribute " << attribute << ", " << pairs);
      EXPECT_GE(style.pair, 1);
      EXPECT_LT(style.pair, pairs);
      auto [entry, added] =
          coloursOfPair.emplace(style.pair, std::pair{style.foreground, style.background});
      EXPECT_EQ(entry->second, std::pair(style.foreground, style.background));
    }
  }
}

TEST(ColourMap, WhiteOnWhiteWithoutItsPairIsDrawnBlack) {
  CellStyle style = cellStyleFor(0x7F, ColourDepth::EIGHT, 64);
  EXPECT_EQ(style.foreground, 0);
  EXPECT_EQ(style.background, 7);
  EXPECT_TRUE(style.bold);
  EXPECT_FALSE(style.hidden);
}

}  // namespace
}  // namespace nytax::platform
