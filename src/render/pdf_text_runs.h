#pragma once
// A rendered page as the PDF draws it: runs of text that share a line, a pitch and a
// style (one text-showing operation each, blanks between them kept as spaces), and the
// underline strokes under runs of underlined cells.
#include <cstdint>
#include <string>
#include <vector>

#include "render/stream_render.h"

namespace nytax::render {

struct TextRun {
  int32_t x = 0;
  int32_t y = 0;
  int32_t width = COLUMN_WIDTH;  // of every character of the run
  bool bold = false;
  ScriptPosition script = ScriptPosition::NONE;
  std::u32string text;

  bool operator==(const TextRun&) const = default;
};

struct UnderlineStroke {
  int32_t x = 0;
  int32_t y = 0;  // top of the line it underlines
  int32_t endX = 0;

  bool operator==(const UnderlineStroke&) const = default;
};

std::vector<TextRun> textRuns(const RenderedPage& page);
std::vector<UnderlineStroke> underlineStrokes(const RenderedPage& page);

}  // namespace nytax::render
