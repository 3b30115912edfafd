#include "platform/colour_map.h"

#include <array>

namespace nytax::platform {

namespace {

// Perceived brightness of the sixteen PC colours (VGA palette, Rec. 601 weights, in
// thousandths), used to decide which of two colours is the light one in monochrome.
constexpr std::array<int, 16> kLuminance = {0,   76,  391, 467, 199, 275, 395, 667,
                                            333, 409, 725, 801, 533, 609, 924, 1000};

CellStyle monochromeStyle(int foreground, int background) {
  CellStyle style;
  style.bold = (foreground & 0x08) != 0;
  style.reverse = kLuminance[background] > kLuminance[foreground];
  style.hidden = foreground == background;
  return style;
}

}  // namespace

ColourDepth colourDepthFor(const TerminalColours& terminal) {
  if (terminal.noColour) return ColourDepth::MONOCHROME;
  if (terminal.colours >= 16 && terminal.pairs >= 16 * 16) return ColourDepth::SIXTEEN;
  if (terminal.colours >= 8 && terminal.pairs >= 8 * 8) return ColourDepth::EIGHT;
  return ColourDepth::MONOCHROME;
}

short ansiColour(int pcColour) {
  int swapped = (pcColour & 0x0A) | ((pcColour & 0x01) << 2) | ((pcColour & 0x04) >> 2);
  return static_cast<short>(swapped);
}

short colourPairFor(short foreground, short background, ColourDepth depth) {
  int count = depth == ColourDepth::SIXTEEN ? 16 : 8;
  return static_cast<short>(1 + background * count + foreground);
}

CellStyle cellStyleFor(uint8_t attribute, ColourDepth depth, int pairs) {
  int foreground = attribute & 0x0F;
  int background = (attribute >> 4) & 0x07;
  if (depth != ColourDepth::EIGHT) background |= (attribute & 0x80) >> 4;
  if (depth == ColourDepth::MONOCHROME) return monochromeStyle(foreground, background);

  CellStyle style;
  if (depth == ColourDepth::EIGHT) {
    style.bold = (foreground & 0x08) != 0;
    foreground &= 0x07;
  }
  style.foreground = ansiColour(foreground);
  style.background = ansiColour(background);
  style.hidden = foreground == background && !style.bold;
  style.pair = colourPairFor(style.foreground, style.background, depth);
  if (style.pair >= pairs) {
    // Only the last combination (white on white) can lack a pair: a terminal with exactly
    // count x count pairs has one too few, pair 0 being taken. Draw it in black instead.
    style.foreground = 0;
    style.pair = colourPairFor(0, style.background, depth);
  }
  return style;
}

}  // namespace nytax::platform
