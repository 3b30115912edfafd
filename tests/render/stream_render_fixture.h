#pragma once
// Rendered pages as the tests read them: a page's lines as text (cells on the grid of 80
// columns of 1/10 inch), and single cells by line and column.
#include <optional>
#include <string>
#include <vector>

#include "render/stream_render.h"

namespace nytax::testing {

// Lines 1 to the last printed one, each up to its last printed column; glyphs beyond ASCII
// show as '?'.
inline std::vector<std::string> pageLines(const render::RenderedPage& page) {
  std::vector<std::string> lines;
  for (const render::PrintedCell& cell : page.cells) {
    const size_t line = static_cast<size_t>(cell.y / render::LINE_HEIGHT);
    const size_t column = static_cast<size_t>(cell.x / render::COLUMN_WIDTH);
    if (lines.size() <= line) lines.resize(line + 1);
    if (lines[line].size() <= column) lines[line].resize(column + 1, ' ');
    lines[line][column] = cell.glyph < 0x80 ? static_cast<char>(cell.glyph) : '?';
  }
  return lines;
}

// The cell whose left edge is at the column (1-based) of the given pitch on the line.
inline std::optional<render::PrintedCell> cellAt(const render::RenderedPage& page, int line,
                                                 int column, int32_t width = render::COLUMN_WIDTH) {
  for (const render::PrintedCell& cell : page.cells) {
    if (cell.y == (line - 1) * render::LINE_HEIGHT && cell.x == (column - 1) * width) return cell;
  }
  return std::nullopt;
}

inline std::vector<render::RenderedPage> renderEscP(const std::string& stream) {
  return render::renderPrintStream(stream, {render::PrinterLanguage::ESC_P, false});
}

inline std::vector<render::RenderedPage> renderPcl(const std::string& stream) {
  return render::renderPrintStream(stream, {render::PrinterLanguage::PCL, false});
}

}  // namespace nytax::testing
