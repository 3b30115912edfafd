/*
 * Each test renders a short ESC/P stream, takes its first page and compares the complete list of
 * runs or underline strokes, so order and count matter as well as positions.
 */
#include "render/pdf_text_runs.h"

#include <gtest/gtest.h>

#include "render/stream_render_fixture.h"

namespace nytax::testing {
namespace {

using render::COLUMN_WIDTH;
using render::CONDENSED_COLUMN_WIDTH;
using render::LINE_HEIGHT;
using render::TextRun;
using render::UnderlineStroke;

TEST(PdfTextRunsTest, RunsKeepBlanksAndSplitAtStyleLineAndPitch) {
  // The nine underlined blanks overprint the first line and must add no run. On the second line
  // the blank before F is at normal pitch, so F starts after two condensed columns and one normal
  // one.
  const render::RenderedPage page = renderEscP(
      "AB  C\x1bGD\x1bH"
      "E\r\x1b-1"
      "         \x1b-0\r\n\x0f"
      "cd\x12 F")[0];
  const std::vector<TextRun> runs = render::textRuns(page);
  const std::vector<TextRun> expected = {
      {0, 0, COLUMN_WIDTH, false, render::ScriptPosition::NONE, U"AB  C"},
      {5 * COLUMN_WIDTH, 0, COLUMN_WIDTH, true, render::ScriptPosition::NONE, U"D"},
      {6 * COLUMN_WIDTH, 0, COLUMN_WIDTH, false, render::ScriptPosition::NONE, U"E"},
      {0, LINE_HEIGHT, CONDENSED_COLUMN_WIDTH, false, render::ScriptPosition::NONE, U"cd"},
      {2 * CONDENSED_COLUMN_WIDTH + COLUMN_WIDTH, LINE_HEIGHT, COLUMN_WIDTH, false,
       render::ScriptPosition::NONE, U"F"},
  };
  EXPECT_EQ(runs, expected);
}

TEST(PdfTextRunsTest, UnderlineStrokesJoinAdjacentCellsOnly) {
  const render::RenderedPage page = renderEscP(
      "\x1b-1"
      "AB C\x1b-0 D\x1b-1"
      "E\x1b-0\r\n\x1b-1"
      "F\x1b-0")[0];
  // The underlined blank keeps AB C in one stroke over columns 0 to 4; the plain blank and D part
  // it from E.
  const std::vector<UnderlineStroke> expected = {
      {0, 0, 4 * COLUMN_WIDTH},
      {6 * COLUMN_WIDTH, 0, 7 * COLUMN_WIDTH},
      {0, LINE_HEIGHT, COLUMN_WIDTH},
  };
  EXPECT_EQ(render::underlineStrokes(page), expected);
}

}  // namespace
}  // namespace nytax::testing
