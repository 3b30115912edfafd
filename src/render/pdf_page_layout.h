#pragma once
// Where the printed page lies on a PDF page of US Letter. A printer cannot ink the paper's
// last quarter inch, so the page of 80 columns of 1/10 inch and 66 lines of 1/6 inch
// (8 x 11 inches, taller than what can be printed on 11-inch paper) is scaled down, the
// same in both directions, to stand in the sheet's margins of a quarter inch on every side,
// centred between the left and right ones. Above the first line and below the last a
// quarter line is left for the ascenders and descenders that reach beyond their lines.
//
// Distances inside the printed page ("grid points") are points before the scaling: a
// column is 7.2 of them and a line 12. Distances on the sheet are PDF points from its top
// left corner.
#include <cstdint>

#include "render/stream_render.h"

namespace nytax::render {

constexpr double PDF_PAGE_WIDTH = 612;
constexpr double PDF_PAGE_HEIGHT = 792;
constexpr double PDF_MARGIN = 18;
constexpr double GRID_POINTS_PER_UNIT = 72.0 / UNITS_PER_INCH;
constexpr double GRID_LINE = LINE_HEIGHT * GRID_POINTS_PER_UNIT;
constexpr double GRID_COLUMN = COLUMN_WIDTH * GRID_POINTS_PER_UNIT;
constexpr double GLYPH_ROOM = GRID_LINE / 4;
constexpr double PDF_SCALE =
    (PDF_PAGE_HEIGHT - 2 * PDF_MARGIN) / (PAGE_HEIGHT * GRID_POINTS_PER_UNIT + 2 * GLYPH_ROOM);
constexpr double PDF_GRID_LEFT =
    (PDF_PAGE_WIDTH - LINE_WIDTH * GRID_POINTS_PER_UNIT * PDF_SCALE) / 2;
constexpr double PDF_GRID_TOP = PDF_MARGIN + GLYPH_ROOM * PDF_SCALE;

// The type in grid points: its size, and its baselines and the underline below the top of
// the line.
constexpr double FONT_SIZE = 12;
constexpr double SCRIPT_FONT_SIZE = 8;
constexpr double BASELINE = 9;
constexpr double SUPERSCRIPT_BASELINE = 5.5;
constexpr double SUBSCRIPT_BASELINE = 11;
constexpr double UNDERLINE = 10.5;
constexpr double UNDERLINE_THICKNESS = 0.6;

constexpr double pdfX(int32_t x) { return PDF_GRID_LEFT + x * GRID_POINTS_PER_UNIT * PDF_SCALE; }
// `belowLineTop` in grid points.
constexpr double pdfY(int32_t y, double belowLineTop) {
  return PDF_GRID_TOP + (y * GRID_POINTS_PER_UNIT + belowLineTop) * PDF_SCALE;
}
constexpr double pdfLength(int32_t units) { return units * GRID_POINTS_PER_UNIT * PDF_SCALE; }

// The share of the font sizes above that keeps the glyphs of faces reaching `ascent` and
// `descent` (in ems) in the room around their lines: 1 for the faces the program ships
// with, less for a face whose glyphs reach further.
double fontSizeShare(double ascent, double descent);

}  // namespace nytax::render
