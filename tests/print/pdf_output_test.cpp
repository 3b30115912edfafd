/*
 * Turns small print streams into PDF files in a temporary folder and reads them back through
 * helpers that give the words, fonts, document details and pixels. One table of placements feeds
 * both the ESC/P and the PCL stream, so the two can be held to the same positions. Page-file
 * markers, unknown escape sequences, a fixed creation date, empty input and failures have streams
 * or settings of their own. The renderer gets its environment variables from a map in the fixture,
 * which a test fills before it calls write().
 */
#include "print/pdf_output.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>

#include "print/pdf_poppler.h"
#include "print/pdf_sample_streams.h"
#include "support/test_program.h"

namespace nytax::testing {
namespace {

using ::testing::HasSubstr;
using namespace std::string_literals;

// A file that cannot be opened reads as an empty string, so the tests assert that the PDF was
// written before they compare bytes.
std::string readBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The temporary stream closes at the end of the statement, so the bytes are in the file when this
// returns.
void writeBytes(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// Three pages: texts at both edges and the last line, an underlined, a double-struck and
// a condensed word, and PC box-drawing characters.
const std::vector<Placement> SAMPLE = {
    {1, 1, 1, "NEW"},
    {1, 1, 30, "YORK"},
    {1, 3, 5, "UNDERLINED", Mark::UNDERLINE},
    {1, 3, 40, "DOUBLE", Mark::BOLD},
    {1, 10, 20, "CONDENSED", Mark::CONDENSED},
    {1, 40, 71, "RIGHTEND90"},
    {1, 66, 1, "FOOT"},
    {2, 2, 10, "SECOND"},
    {2, 5, 2, "\xc9\xcd\xcd\xbb"},
    {3, 1, 1, "THIRD"},
};

class PdfOutputTest : public ::testing::Test {
 protected:
  void TearDown() override { std::filesystem::remove_all(folder_); }

  // With no format given, the renderer has to tell ESC/P, PCL and page files apart from the stream
  // itself. The run of blanks in the default title is deliberate input: the first test expects it
  // unchanged in the PDF.
  print::PdfOutcome write(const std::string& stream, const std::string& name,
                          std::optional<render::StreamFormat> format = std::nullopt,
                          const std::string& title = "SMITH    JOHN SMITH 1989") {
    print::PdfRequest request;
    request.title = title;
    request.format = format;
    return print::renderPrintStreamToPdf(stream, request, folder_ / name, environment());
  }

  // The returned function looks into variables_ at each call, so later changes to the map count.
  // It holds a pointer to the fixture and must not outlive it. A name not in the map reads as
  // unset.
  platform::Environment environment() {
    return [this](const std::string& name) -> std::optional<std::string> {
      const auto found = variables_.find(name);
      if (found == variables_.end()) return std::nullopt;
      return found->second;
    };
  }

  // Each word of the sample at its page, line and column.
  void expectSampleWords(const std::filesystem::path& pdf) {
    const std::vector<PdfWord> words = pdfWords(pdf);
    // No placement contains a blank, so each must come back as exactly one word. A failed ASSERT
    // leaves only this helper; the calling test goes on.
    ASSERT_EQ(words.size(), SAMPLE.size());
    for (const Placement& placement : SAMPLE) {
      // The stream holds the box characters as single PC bytes, while the PDF gives them back as
      // UTF-8.
      const std::string text = placement.text[0] == '\xc9' ? "╔══╗" : placement.text;
      const auto word = std::find_if(words.begin(), words.end(),
                                     [&text](const PdfWord& w) { return w.text == text; });
      ASSERT_NE(word, words.end()) << text;
      EXPECT_EQ(word->page, placement.page) << text;
      EXPECT_EQ(word->line(), placement.line) << text;
      EXPECT_EQ(word->column(), placement.column) << text;
      // Widths are in points: 7.2 is ten characters to the inch. UNDERLINED must be 72 wide and
      // CONDENSED 9 x 4.2 = 37.8. The count comes from the placement's own text, where the box is
      // 4 bytes, not the 12 of its UTF-8 form.
      const double pitch = placement.mark == Mark::CONDENSED ? 4.2 : 7.2;
      EXPECT_NEAR(word->xMax - word->xMin, pitch * placement.text.size(), 0.01) << text;
    }
  }

  std::filesystem::path folder_ = makeTempFolder();
  std::map<std::string, std::string> variables_;
};

TEST_F(PdfOutputTest, EscPPagesShowEachTextAtItsColumnAndLine) {
  const print::PdfOutcome outcome = write(escPStream(SAMPLE), "ESCP.PDF");
  ASSERT_TRUE(outcome.written) << outcome.failure;
  const auto info = pdfInfo(folder_ / "ESCP.PDF");
  EXPECT_EQ(info.at("Pages"), "3");
  EXPECT_EQ(info.at("Title"), "SMITH    JOHN SMITH 1989");
  // This is US Letter in points. At 12 points a line it holds 66 lines, so FOOT stands on the last
  // one.
  EXPECT_THAT(info.at("Page size"), HasSubstr("612 x 792"));
  expectSampleWords(folder_ / "ESCP.PDF");
  const std::string fonts = pdfFonts(folder_ / "ESCP.PDF");
  EXPECT_THAT(fonts, HasSubstr("DejaVuSansMono,Book"));
  EXPECT_THAT(fonts, HasSubstr("DejaVuSansMono-Bold"));
}

TEST_F(PdfOutputTest, PclPagesShowTheSameTextsAtTheSamePlaces) {
  ASSERT_TRUE(write(escPStream(SAMPLE), "ESCP.PDF").written);
  ASSERT_TRUE(write(pclStream(SAMPLE), "PCL.PDF").written);
  EXPECT_EQ(pdfInfo(folder_ / "PCL.PDF").at("Pages"), "3");
  expectSampleWords(folder_ / "PCL.PDF");
  // The raw coordinates are compared to a hundredth of a point, which is finer than the line and
  // column check above.
  const std::vector<PdfWord> escP = pdfWords(folder_ / "ESCP.PDF");
  const std::vector<PdfWord> pcl = pdfWords(folder_ / "PCL.PDF");
  ASSERT_EQ(escP.size(), pcl.size());
  for (size_t i = 0; i < escP.size(); ++i) {
    EXPECT_EQ(pcl[i].text, escP[i].text);
    EXPECT_NEAR(pcl[i].xMin, escP[i].xMin, 0.01) << escP[i].text;
    EXPECT_NEAR(pcl[i].yMin, escP[i].yMin, 0.01) << escP[i].text;
  }
}

TEST_F(PdfOutputTest, UnderlinesAreDrawnAndPlainTextHasNone) {
  ASSERT_TRUE(write(escPStream(SAMPLE), "ESCP.PDF").written);
  const auto pixels = firstPagePixels(folder_ / "ESCP.PDF");
  ASSERT_GT(pixels.size(), 40u);
  // Line 3 begins 24 points down; its underline is 10.5 points below that, under the
  // text's baseline. UNDERLINED spans columns 5 to 14, DOUBLE columns 40 to 45.
  const auto inkBelowLine3 = [&pixels](int firstColumn, int lastColumn) {
    int dark = 0;
    for (int y = 33; y <= 35; ++y) {
      for (int column = firstColumn; column <= lastColumn; ++column) {
        // Text starts 18 points from the left edge. Column 5 begins at 18 + 4 * 72 / 10 = 46 in
        // whole numbers, and 7 pixels are read from there, staying within the 7.2 points of the
        // column.
        for (int x = 0; x < 7; ++x) dark += pixels[y][18 + (column - 1) * 72 / 10 + x] < 128;
      }
    }
    return dark;
  };
  // Ten columns of 7 pixels make 70 in one row, so more than 50 dark ones need a nearly unbroken
  // line. Capital letters have no descenders that could darken the rows below DOUBLE.
  EXPECT_GT(inkBelowLine3(5, 14), 50);
  EXPECT_EQ(inkBelowLine3(40, 45), 0);
}

TEST_F(PdfOutputTest, PageFileMarkersStartPagesAndAreNotPrinted) {
  const std::string stream =
      "\\\\IT201A\r\nFIRST\r\n\r\n\\\\IT201B\r\n\r\n  SECOND\r\n\r\n\\\\N89STMT1\r\nSTATEMENT\r\n";
  ASSERT_TRUE(write(stream, "PAGES.PDF").written);
  EXPECT_EQ(pdfInfo(folder_ / "PAGES.PDF").at("Pages"), "3");
  const std::vector<PdfWord> words = pdfWords(folder_ / "PAGES.PDF");
  ASSERT_EQ(words.size(), 3u);
  EXPECT_EQ(words[0].text, "FIRST");
  EXPECT_EQ(words[1].text, "SECOND");
  EXPECT_EQ(words[2].text, "STATEMENT");
  for (int i = 0; i < 3; ++i) EXPECT_EQ(words[i].page, i + 1);
  EXPECT_EQ(words[0].line(), 1);
  EXPECT_EQ(words[1].line(), 2);
  EXPECT_EQ(words[1].column(), 3);
}

TEST_F(PdfOutputTest, UnknownEscapeSequencesLeaveTheRestPrinted) {
  // The lengths inside the sequences tell how much to skip: 05 00 covers GRAPH and 02 00 covers
  // zz. The s suffix keeps the zero bytes in the string. The literal is split before C because C
  // is a hex digit and would otherwise be read as part of the escape.
  const std::string escP =
      "\x1b*\x00\x05\x00GRAPH\x1bx1\x1b(c\x02\x00zzTAX\r\n\x1b"
      "C\x00\x0bRETURN\f"s;
  ASSERT_TRUE(write(escP, "ESCP.PDF").written);
  const std::vector<PdfWord> escPWords = pdfWords(folder_ / "ESCP.PDF");
  ASSERT_EQ(escPWords.size(), 2u);
  EXPECT_EQ(escPWords[0].text, "TAX");
  EXPECT_EQ(escPWords[1].text, "RETURN");
  EXPECT_EQ(escPWords[1].line(), 2);

  const std::string pcl =
      "\x1b"
      "E\x1b(10U\x1b(s0p10h12v0s0b3T\x1b*b4WDATA\x1b&a2R\x1b&a5CTAX\x1bz";
  ASSERT_TRUE(write(pcl, "PCL.PDF").written);
  const std::vector<PdfWord> pclWords = pdfWords(folder_ / "PCL.PDF");
  ASSERT_EQ(pclWords.size(), 1u);
  EXPECT_EQ(pclWords[0].text, "TAX");
  EXPECT_EQ(pclWords[0].line(), 3);
  EXPECT_EQ(pclWords[0].column(), 6);
}

TEST_F(PdfOutputTest, SourceDateEpochMakesIdenticalFiles) {
  // A fixed time keeps the two files equal even when the runs fall in different seconds.
  variables_["SOURCE_DATE_EPOCH"] = "1000000000";
  ASSERT_TRUE(write(escPStream(SAMPLE), "ONE.PDF").written);
  ASSERT_TRUE(write(escPStream(SAMPLE), "TWO.PDF").written);
  EXPECT_EQ(readBytes(folder_ / "ONE.PDF"), readBytes(folder_ / "TWO.PDF"));
  EXPECT_THAT(pdfInfo(folder_ / "ONE.PDF").at("CreationDate"), HasSubstr("Sep  9 01:46:40 2001"));
}

TEST_F(PdfOutputTest, AnEmptyStreamIsOneBlankPage) {
  ASSERT_TRUE(write("", "EMPTY.PDF").written);
  EXPECT_EQ(pdfInfo(folder_ / "EMPTY.PDF").at("Pages"), "1");
  EXPECT_TRUE(pdfWords(folder_ / "EMPTY.PDF").empty());
}

TEST_F(PdfOutputTest, FailuresNameTheirFileAndLeaveNoFile) {
  const std::string missingFolder = (folder_ / "NOWHERE" / "OUT.PDF").string();
  print::PdfRequest request;
  const print::PdfOutcome noFolder =
      print::renderPrintStreamToPdf("TEXT", request, missingFolder, environment());
  EXPECT_FALSE(noFolder.written);
  EXPECT_EQ(noFolder.failure, missingFolder + ": No such file or directory");

  variables_["SOURCE_DATE_EPOCH"] = "yesterday";
  const print::PdfOutcome badDate = write("TEXT", "DATE.PDF");
  EXPECT_FALSE(badDate.written);
  EXPECT_EQ(badDate.failure, "SOURCE_DATE_EPOCH: not a number of seconds since 1970: yesterday");
  // Removed so that the next failure can come only from the fonts.
  variables_.erase("SOURCE_DATE_EPOCH");

  variables_["NYTAX89_FONT_DIR"] = (folder_ / "FONTS").string();
  const print::PdfOutcome noFont = write("TEXT", "FONT.PDF");
  EXPECT_FALSE(noFont.written);
  EXPECT_EQ(noFont.failure,
            (folder_ / "FONTS" / "DejaVuSansMono.ttf").string() + ": No such file or directory");

  // Now both fonts exist but hold no font data, so the failure moves from opening the file to
  // reading it.
  std::filesystem::create_directory(folder_ / "FONTS");
  writeBytes(folder_ / "FONTS" / "DejaVuSansMono.ttf", "not a font");
  writeBytes(folder_ / "FONTS" / "DejaVuSansMono-Bold.ttf", "not a font");
  const print::PdfOutcome notFont = write("TEXT", "FONT.PDF");
  EXPECT_FALSE(notFont.written);
  EXPECT_THAT(notFont.failure, HasSubstr("DejaVuSansMono.ttf: not a TrueType font"));

  // With the test's own fonts gone, anything left in the folder would be a PDF from a failed run.
  std::filesystem::remove_all(folder_ / "FONTS");
  EXPECT_TRUE(std::filesystem::is_empty(folder_));
}

}  // namespace
}  // namespace nytax::testing
