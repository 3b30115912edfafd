#pragma once
// How a PC text attribute shows on a curses terminal. The PC numbers its colours with
// blue in bit 0 and red in bit 2; curses (ANSI) the other way round, so every colour is
// translated. Pure functions: the terminal console asks them once per attribute.
#include <cstdint>

namespace nytax::platform {

// What the terminal offers, as the console found it at start.
struct TerminalColours {
  int colours = 0;        // COLORS; 0 without colour support
  int pairs = 0;          // COLOR_PAIRS
  bool noColour = false;  // NO_COLOR is set: attributes only
};

// The palette the styles are drawn from.
enum class ColourDepth {
  MONOCHROME,  // normal, bold and reverse only
  EIGHT,       // eight colours; bright foregrounds as bold
  SIXTEEN,     // sixteen colours: bright foregrounds and backgrounds as colours
};

ColourDepth colourDepthFor(const TerminalColours& terminal);

// One cell's look in curses terms. `pair` is 0 in monochrome; otherwise the colour pair
// that `colourPairFor` gives for `foreground` and `background` (ANSI colour numbers).
struct CellStyle {
  short foreground = 7;
  short background = 0;
  short pair = 0;
  bool bold = false;
  bool reverse = false;
  // Foreground and background are the same colour: the glyph does not show on the PC,
  // so the cell is drawn as a blank.
  bool hidden = false;
  bool operator==(const CellStyle&) const = default;
};

// The ANSI colour number of PC colour 0..15 (bright colours are ANSI 8..15).
short ansiColour(int pcColour);

// Pair numbers run 1 + background x colour count + foreground; pair 0 is the terminal's
// own default and is never used, so that a light-themed terminal still shows PC black.
short colourPairFor(short foreground, short background, ColourDepth depth);

// Bit 7 of the attribute is the PC's blink bit. Blinking text helps no one on a modern
// terminal, so it is read as the VGA's alternative, a bright background, where the
// terminal has sixteen colours, and ignored otherwise.
CellStyle cellStyleFor(uint8_t attribute, ColourDepth depth, int pairs);

}  // namespace nytax::platform
