#include "render/pdf_text_runs.h"

namespace nytax::render {
namespace {

bool sameStyle(const TextRun& run, const PrintedCell& cell) {
  return run.y == cell.y && run.width == cell.width && run.bold == cell.bold &&
         run.script == cell.script;
}

// The cell continues the run ending at `end` when it stands a whole number of the run's
// columns after it; the columns between are blanks.
bool continues(const TextRun& run, int32_t end, const PrintedCell& cell) {
  return sameStyle(run, cell) && cell.x >= end && (cell.x - end) % run.width == 0;
}

TextRun startRun(const PrintedCell& cell) {
  TextRun run;
  run.x = cell.x;
  run.y = cell.y;
  run.width = cell.width;
  run.bold = cell.bold;
  run.script = cell.script;
  return run;
}

}  // namespace

// Each run's cells are found first, so that its text is made at its length in one step.
std::vector<TextRun> textRuns(const RenderedPage& page) {
  std::vector<TextRun> runs;
  const std::vector<PrintedCell>& cells = page.cells;
  size_t first = 0;
  while (first < cells.size()) {
    if (cells[first].glyph == U' ') {
      ++first;
      continue;
    }
    TextRun run = startRun(cells[first]);
    int32_t end = run.x + run.width;
    size_t next = first + 1;
    for (; next < cells.size(); ++next) {
      if (cells[next].glyph == U' ') continue;
      if (!continues(run, end, cells[next])) break;
      end = cells[next].x + run.width;
    }
    run.text.assign(static_cast<size_t>((end - run.x) / run.width), U' ');
    for (size_t i = first; i < next; ++i) {
      if (cells[i].glyph != U' ')
        run.text[static_cast<size_t>((cells[i].x - run.x) / run.width)] = cells[i].glyph;
    }
    runs.push_back(std::move(run));
    first = next;
  }
  return runs;
}

std::vector<UnderlineStroke> underlineStrokes(const RenderedPage& page) {
  std::vector<UnderlineStroke> strokes;
  for (const PrintedCell& cell : page.cells) {
    if (!cell.underline) continue;
    if (!strokes.empty() && strokes.back().y == cell.y && strokes.back().endX == cell.x) {
      strokes.back().endX = cell.x + cell.width;
      continue;
    }
    strokes.push_back({cell.x, cell.y, cell.x + cell.width});
  }
  return strokes;
}

}  // namespace nytax::render
