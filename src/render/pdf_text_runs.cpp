#include "render/pdf_text_runs.h"

namespace nytax::render {
namespace {

bool sameStyle(const TextRun& run, const PrintedCell& cell) {
  return run.y == cell.y && run.width == cell.width && run.bold == cell.bold &&
         run.script == cell.script;
}

// The cell continues the run when it stands a whole number of the run's columns after its
// end; the columns between are blanks.
bool continues(const TextRun& run, const PrintedCell& cell) {
  if (!sameStyle(run, cell)) return false;
  const int32_t end = run.x + static_cast<int32_t>(run.text.size()) * run.width;
  return cell.x >= end && (cell.x - end) % run.width == 0;
}

TextRun startRun(const PrintedCell& cell) {
  TextRun run;
  run.x = cell.x;
  run.y = cell.y;
  run.width = cell.width;
  run.bold = cell.bold;
  run.script = cell.script;
  run.text = cell.glyph;
  return run;
}

}  // namespace

std::vector<TextRun> textRuns(const RenderedPage& page) {
  std::vector<TextRun> runs;
  for (const PrintedCell& cell : page.cells) {
    if (cell.glyph == U' ') continue;
    if (runs.empty() || !continues(runs.back(), cell)) {
      runs.push_back(startRun(cell));
      continue;
    }
    TextRun& run = runs.back();
    const int32_t end = run.x + static_cast<int32_t>(run.text.size()) * run.width;
    run.text.append(static_cast<size_t>((cell.x - end) / run.width), U' ');
    run.text += cell.glyph;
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
