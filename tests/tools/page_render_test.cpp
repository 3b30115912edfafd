/*
 * Draws pages of small in-memory screen sources and compares the resulting screen, either as raw
 * rows of 80 cells or as text. Each test parses its source with parsed(), passes it to
 * renderFormPage with a zero-based page index and options, and reads the rows back.
 * renderedScreenText drops trailing blanks and turns PC characters into UTF-8, so tests that care
 * about exact cells look at the rows instead.
 */
#include "screens/page_render.h"

#include <gtest/gtest.h>

#include <string>

#include "screens/screen_source_parser.h"

namespace nytax::screens {
namespace {

// The message calls front() only when the expectation fails, that is when there is at least one
// error.
ScreenSource parsed(const std::string& text) {
  ParsedSource result = parseScreenSource(text, "fixture.src");
  EXPECT_TRUE(result.errors.empty()) << formatDiagnostic(result.errors.front());
  return result.source;
}

// One field of each way of showing an empty value, and a line that takes a supporting form.
const char* const kForm =
    "form 8\n"
    "page 1\n"
    " 3*|  TEST PAGE\n"
    " 4 |  Name   ______   Paid (Y/N)   _   Code   _\n"
    " 5 |  Total ....... C   ______   Count   ___\n"
    " 6 |  Other ....   ________\n"
    "field 0 A 6\n"
    "field 1 Y 1\n"
    "field 2 B 1\n"
    "field 3 Z 6 calc\n"
    "field 4 I 3\n"
    "field 5 $ 8 support 7\n"
    "page 2\n"
    " 3 |  Second   ____\n"
    "field 6 N 4\n";

// Rows 1, 2 and 23 come from the frame; the form's own texts start at row 3.
const char* const kFrame =
    "form 0\n"
    "page 1 display\n"
    " 1 | TOP\n"
    " 2 |========\n"
    "23 |--------\n";

TEST(PageRender, DrawsAnEmptyCopyInsideTheFrameWithTitleCounterAndKeyBar) {
  const ScreenSource form = parsed(kForm);
  const ScreenSource frame = parsed(kFrame);
  RenderOptions options;
  options.frame = &frame;
  options.title = "TEST FORM";
  options.supportMarks = true;
  const std::string expected =
      " TOP" + std::string(30, ' ') +
      "TEST FORM\n"
      "========\n"
      "  TEST PAGE\n"
      "  Name   ______   Paid (Y/N)   _   Code\n"
      "  Total ....... C     0.00   Count\n"
      "  Other ....*\n"
      "\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n"
      "--------\n" +
      std::string(66, ' ') +
      "PAGE  1 of  2\n"
      "F1 Help F2 Save F3Prime F4RecalcF5  +/- F6 Supp F7Print F8StatusF9OvrideF0Return\n";
  // The "*" stands three cells left of field 5, in the gap before its marker. Field 3 is six wide,
  // so its zero shows as two blanks and 0.00.
  EXPECT_EQ(renderedScreenText(renderFormPage(form, 0, options)), expected);
}

TEST(PageRender, ShowsTheFilingStatusOfANewMainFormAndNoMarksUnlessAsked) {
  const ScreenSource form = parsed(
      "form 1\npage 1\n 3 |  Status   _   Other   _\n"
      "field 18 B 1 label F1\nfield 19 B 1 support 7\n");
  const RenderedScreen screen = renderFormPage(form, 0, {});
  // The raw row keeps its trailing blanks: 20 cells of text and 60 blanks make 80.
  EXPECT_EQ(screen[2], "  Status   1   Other" + std::string(60, ' '));
  EXPECT_EQ(screen[0], std::string(80, ' '));  // no frame, no title
}

TEST(PageRender, KeepsPcCharactersAndShowsThemAsTheirGlyphs) {
  const ScreenSource form = parsed("form 8\npage 1\n 3 |═ ___\nfield 0 $ 3\n");
  RenderedScreen screen = renderFormPage(form, 0, {});
  EXPECT_EQ(static_cast<uint8_t>(screen[2][0]), 0xCD);
  // Two empty rows give two line ends, then come the first two of the glyph's three UTF-8 bytes.
  EXPECT_EQ(renderedScreenText(screen).substr(0, 4), "\n\n\xE2\x95");
}

}  // namespace
}  // namespace nytax::screens
