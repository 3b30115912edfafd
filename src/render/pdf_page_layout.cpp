#include "render/pdf_page_layout.h"

#include <algorithm>

namespace nytax::render {
namespace {

// The largest share of `size` at which glyphs on `baseline` stay in the room.
double shareFitting(double size, double baseline, double ascent, double descent) {
  double share = 1;
  if (ascent > 0) share = std::min(share, (baseline + GLYPH_ROOM) / (ascent * size));
  if (descent > 0) share = std::min(share, (GRID_LINE + GLYPH_ROOM - baseline) / (descent * size));
  return share;
}

}  // namespace

double fontSizeShare(double ascent, double descent) {
  return std::min({shareFitting(FONT_SIZE, BASELINE, ascent, descent),
                   shareFitting(SCRIPT_FONT_SIZE, SUPERSCRIPT_BASELINE, ascent, descent),
                   shareFitting(SCRIPT_FONT_SIZE, SUBSCRIPT_BASELINE, ascent, descent)});
}

}  // namespace nytax::render
