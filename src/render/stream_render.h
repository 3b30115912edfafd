#pragma once
// A print stream as the paper shows it: the bytes a print run sends (ESC/P for the
// dot-matrix printers, PCL for the LaserJet, either of them as a page file) interpreted
// into pages of printed cells, so that the pages can be drawn somewhere other than on a
// printer.
//
// Both languages share one page: 80 columns of 1/10 inch and 66 lines of 1/6 inch, line 1
// at the top and column 1 at the left end of the line. PCL rows, columns and dot positions
// count from that corner (row 0, column 0, dot 0), and a PCL cursor position is the top of
// its line, so that row r and dot r x 50 are the same line.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace nytax::render {

// Positions on the paper in 1/21600 inch, a unit that every pitch and spacing of both
// languages divides: 1/10 and 7/120 inch (condensed) columns, 1/6 and n/216 inch lines,
// 1/300 inch PCL dots and 1/720 inch decipoints.
constexpr int32_t UNITS_PER_INCH = 21600;
constexpr int32_t COLUMN_WIDTH = UNITS_PER_INCH / 10;
// Condensed print, 17.14 characters per inch.
constexpr int32_t CONDENSED_COLUMN_WIDTH = UNITS_PER_INCH * 7 / 120;
// The finest pitch drawn, 600 characters per inch; a finer one is drawn at this one.
constexpr int32_t FINEST_COLUMN_WIDTH = UNITS_PER_INCH / 600;
constexpr int32_t LINE_HEIGHT = UNITS_PER_INCH / 6;
constexpr int32_t LINE_WIDTH = 80 * COLUMN_WIDTH;
constexpr int32_t PAGE_HEIGHT = 66 * LINE_HEIGHT;

enum class PrinterLanguage { ESC_P, PCL };

struct StreamFormat {
  PrinterLanguage language = PrinterLanguage::ESC_P;
  // A page file: every page begins with a marker line (two backslashes, the form's print
  // id and the page character). Markers divide the pages and are not printed.
  bool pageFile = false;
};

enum class ScriptPosition : uint8_t { NONE, SUPERSCRIPT, SUBSCRIPT };

// One character position that received ink. A space is a cell only when it is
// underlined.
struct PrintedCell {
  int32_t x = 0;                 // left edge, from the left end of the line
  int32_t y = 0;                 // top of its line, from the top of the page
  int32_t width = COLUMN_WIDTH;  // the pitch it was printed at
  char32_t glyph = U' ';
  bool underline = false;
  bool bold = false;  // double strike or emphasised print
  ScriptPosition script = ScriptPosition::NONE;

  bool operator==(const PrintedCell&) const = default;
};

struct RenderedPage {
  std::string marker;              // in a page file, the marker's text after the backslashes
  std::vector<PrintedCell> cells;  // line by line from the top, each from left to right

  bool operator==(const RenderedPage&) const = default;
};

// Receives each page of a stream as the page ends.
using PageHandler = std::function<void(RenderedPage&&)>;

// Every page the stream prints, at least one for any stream that prints anything or
// feeds a page. Unknown escape sequences are skipped by the language's own grammar.
// StreamRenderer (stream_renderer.h) renders a stream that arrives in blocks.
std::vector<RenderedPage> renderPrintStream(std::string_view stream, StreamFormat format);

// The language and mode a stream of unknown origin was made in: PCL when it holds a PCL
// parameterised sequence (ESC "&" or ESC "*" with a lowercase group character, which the
// ESC/P printers never receive), a page file when a line begins with two backslashes.
StreamFormat detectStreamFormat(std::string_view stream);

}  // namespace nytax::render
