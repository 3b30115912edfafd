#include "render/pdf_output.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <sstream>

#include "render/pdf_module.h"
#include "render/pdf_poppler.h"
#include "render/pdf_sample_streams.h"
#include "support/test_program.h"

namespace nytax::testing {
namespace {

using ::testing::HasSubstr;
using namespace std::string_literals;

std::string readBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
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

  // The document of the stream in the file `name`; empty, or the line that tells why
  // there is none.
  std::string write(const std::string& stream, const std::string& name,
                    render::FormatChoice format = {},
                    const std::string& title = "SMITH    JOHN SMITH 1989") {
    std::string bytes;
    const std::optional<render::PdfFailure> failure =
        render::writePdf(stream, {title, format}, environment(), [&bytes](std::string_view more) {
          bytes += more;
          return true;
        });
    if (failure) return failure->message(name);
    std::ofstream(folder_ / name, std::ios::binary) << bytes;
    return "";
  }

  platform::Environment environment() {
    return [this](const std::string& name) -> std::optional<std::string> {
      const auto found = variables_.find(name);
      if (found == variables_.end()) return std::nullopt;
      return found->second;
    };
  }

  // Each word of the sample at its page, line and column, as wide as its characters.
  void expectSampleWords(const std::filesystem::path& pdf) {
    const std::vector<PdfWord> words = pdfWords(pdf);
    ASSERT_EQ(words.size(), SAMPLE.size());
    for (const Placement& placement : SAMPLE) {
      const std::string text = placement.text[0] == '\xc9' ? "╔══╗" : placement.text;
      const auto word = std::find_if(words.begin(), words.end(),
                                     [&text](const PdfWord& w) { return w.text == text; });
      ASSERT_NE(word, words.end()) << text;
      EXPECT_EQ(word->page, placement.page) << text;
      EXPECT_EQ(word->line(), placement.line) << text;
      EXPECT_EQ(word->column(), placement.column) << text;
      // 17.14 characters an inch condensed, 10 otherwise, on the scaled page.
      const double pitch = (placement.mark == Mark::CONDENSED ? 4.2 : 7.2) * render::PDF_SCALE;
      EXPECT_NEAR(word->xMax - word->xMin, pitch * placement.text.size(), 0.01) << text;
    }
  }

  std::filesystem::path folder_ = makeTempFolder();
  std::map<std::string, std::string> variables_;
};

TEST_F(PdfOutputTest, EscPPagesShowEachTextAtItsColumnAndLine) {
  ASSERT_EQ(write(escPStream(SAMPLE), "ESCP.PDF"), "");
  const auto info = pdfInfo(folder_ / "ESCP.PDF");
  EXPECT_EQ(info.at("Pages"), "3");
  EXPECT_EQ(info.at("Title"), "SMITH    JOHN SMITH 1989");
  EXPECT_EQ(info.at("Subject"), "1989 New York State income tax return");
  EXPECT_EQ(info.at("Creator"), std::string("nytax89 ") + NYTAX_VERSION);
  EXPECT_THAT(info.at("Page size"), HasSubstr("612 x 792"));
  expectSampleWords(folder_ / "ESCP.PDF");
}

// A reader that copies in the order of the page's content (pdftotext -raw, many viewers)
// gets a line that mixes plain, bold and condensed print as it was printed.
TEST_F(PdfOutputTest, TextIsCopiedInTheOrderItWasPrinted) {
  const std::vector<Placement> mixed = {
      {1, 1, 1, "FIRST"},
      {1, 1, 10, "SECOND", Mark::BOLD},
      {1, 1, 20, "THIRD"},
      {1, 1, 30, "FOURTH", Mark::CONDENSED},
      {1, 2, 1, "FIFTH", Mark::BOLD},
  };
  ASSERT_EQ(write(escPStream(mixed), "MIXED.PDF"), "");
  std::string words;
  std::istringstream text(
      commandOutput("pdftotext -raw " + quotedPath(folder_ / "MIXED.PDF") + " -"));
  for (std::string word; text >> word;) words += word + " ";
  EXPECT_EQ(words, "FIRST SECOND THIRD FOURTH FIFTH ");
}

TEST_F(PdfOutputTest, PclPagesShowTheSameTextsAtTheSamePlaces) {
  ASSERT_EQ(write(escPStream(SAMPLE), "ESCP.PDF"), "");
  ASSERT_EQ(write(pclStream(SAMPLE), "PCL.PDF"), "");
  EXPECT_EQ(pdfInfo(folder_ / "PCL.PDF").at("Pages"), "3");
  expectSampleWords(folder_ / "PCL.PDF");
  const std::vector<PdfWord> escP = pdfWords(folder_ / "ESCP.PDF");
  const std::vector<PdfWord> pcl = pdfWords(folder_ / "PCL.PDF");
  ASSERT_EQ(escP.size(), pcl.size());
  for (size_t i = 0; i < escP.size(); ++i) {
    EXPECT_EQ(pcl[i].text, escP[i].text);
    EXPECT_NEAR(pcl[i].xMin, escP[i].xMin, 0.01) << escP[i].text;
    EXPECT_NEAR(pcl[i].yMin, escP[i].yMin, 0.01) << escP[i].text;
  }
}

// Both faces are embedded, as subsets, with the maps that make the text copied from the
// document the text printed; the poppler tools and qpdf find nothing wrong with it.
TEST_F(PdfOutputTest, FontsAreEmbeddedSubsetsWithUnicodeMapsAndTheFileIsClean) {
  ASSERT_EQ(write(escPStream(SAMPLE), "ESCP.PDF"), "");
  const std::filesystem::path pdf = folder_ / "ESCP.PDF";
  const std::vector<PdfFont> fonts = pdfFonts(pdf);
  ASSERT_FALSE(fonts.empty());
  bool bold = false;
  for (const PdfFont& font : fonts) {
    EXPECT_THAT(font.name, HasSubstr("+DejaVuSansMono"));
    EXPECT_TRUE(font.embedded && font.subset && font.unicodeMap) << font.name;
    bold = bold || font.name.find("Bold") != std::string::npos;
  }
  EXPECT_TRUE(bold);
  EXPECT_THAT(commandOutput("pdftotext " + quotedPath(pdf) + " -"), HasSubstr("╔══╗"));
  EXPECT_EQ(commandErrors("pdftotext " + quotedPath(pdf) + " -"), "");
  EXPECT_EQ(commandErrors("pdftoppm -r 36 " + quotedPath(pdf) + " " + quotedPath(folder_ / "p")),
            "");
  EXPECT_EQ(std::system(("qpdf --check " + quotedPath(pdf) + " >/dev/null 2>&1").c_str()), 0);
}

// The grid's corners and the glyphs that reach furthest (a superscript on the first line,
// a subscript and an underline on the last) all stay a quarter inch inside the sheet.
TEST_F(PdfOutputTest, EveryWordStandsAQuarterInchInsideEveryEdge) {
  const std::string corners = escPStream({{1, 1, 1, "TOPLEFT"},
                                          {1, 1, 73, "TOPRIGHT"},
                                          {1, 66, 1, "FOOTLEFT", Mark::UNDERLINE},
                                          {1, 66, 72, "FOOTRIGHT"}});
  const std::string scripts = "\x1bS0Ag\x1bT\r\n" + std::string(64, '\n') + "\x1bS1Ag\x1bT";
  ASSERT_EQ(write(corners, "CORNERS.PDF"), "");
  ASSERT_EQ(write(scripts, "SCRIPTS.PDF"), "");
  const std::string golden =
      readBytes(std::filesystem::path(NYTAX_SOURCE_DIR) / "tests/print/golden/SAMPLE.LDT");
  ASSERT_EQ(write(golden, "SAMPLE.PDF"), "");
  size_t words = 0;
  for (const char* name : {"CORNERS.PDF", "SCRIPTS.PDF", "SAMPLE.PDF"}) {
    for (const PdfWord& word : pdfWords(folder_ / name)) {
      EXPECT_GE(word.xMin, render::PDF_MARGIN) << name << " " << word.text;
      EXPECT_GE(word.yMin, render::PDF_MARGIN) << name << " " << word.text;
      EXPECT_LE(word.xMax, render::PDF_PAGE_WIDTH - render::PDF_MARGIN) << name << " " << word.text;
      EXPECT_LE(word.yMax, render::PDF_PAGE_HEIGHT - render::PDF_MARGIN)
          << name << " " << word.text;
      ++words;
    }
  }
  EXPECT_GT(words, 1000u);
  const std::vector<PdfWord> cornerWords = pdfWords(folder_ / "CORNERS.PDF");
  ASSERT_EQ(cornerWords.size(), 4u);
  EXPECT_EQ(cornerWords[3].line(), 66);
  EXPECT_EQ(cornerWords[3].column(), 72);
  // The right end of column 80 and the foot of line 66 are near the margins: the grid
  // fills the room, it is not shrunk further than it must be.
  EXPECT_GT(cornerWords[1].xMax, render::PDF_PAGE_WIDTH - 2 * render::PDF_MARGIN);
  EXPECT_GT(cornerWords[3].yMax, render::PDF_PAGE_HEIGHT - 2 * render::PDF_MARGIN);
}

TEST_F(PdfOutputTest, UnderlinesAreDrawnAndPlainTextHasNone) {
  ASSERT_EQ(write(escPStream(SAMPLE), "ESCP.PDF"), "");
  const auto pixels = firstPagePixels(folder_ / "ESCP.PDF");
  ASSERT_GT(pixels.size(), 100u);
  // Line 3's underline lies 10.5 grid points below the top of the line, under the text's
  // baseline. UNDERLINED spans columns 5 to 14, DOUBLE columns 40 to 45.
  const int underline = static_cast<int>(render::pdfY(2 * render::LINE_HEIGHT, render::UNDERLINE));
  const auto inkUnderLine3 = [&](int firstColumn, int lastColumn) {
    int dark = 0;
    for (int y = underline - 1; y <= underline + 1; ++y) {
      for (int column = firstColumn; column <= lastColumn; ++column) {
        const int left = static_cast<int>(render::pdfX((column - 1) * render::COLUMN_WIDTH));
        for (int x = left; x < left + 6; ++x) dark += pixels[y][x] < 128;
      }
    }
    return dark;
  };
  EXPECT_GT(inkUnderLine3(5, 14), 40);
  EXPECT_EQ(inkUnderLine3(40, 45), 0);
}

TEST_F(PdfOutputTest, PageFileMarkersStartPagesAndAreNotPrinted) {
  const std::string stream =
      "\\\\IT201A\r\nFIRST\r\n\r\n\\\\IT201B\r\n\r\n  SECOND\r\n\r\n\\\\N89STMT1\r\nSTATEMENT\r\n";
  ASSERT_EQ(write(stream, "PAGES.PDF"), "");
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
  const std::string escP =
      "\x1b*\x00\x05\x00GRAPH\x1bx1\x1b(c\x02\x00zzTAX\r\n\x1b"
      "C\x00\x0bRETURN\f"s;
  ASSERT_EQ(write(escP, "ESCP.PDF"), "");
  const std::vector<PdfWord> escPWords = pdfWords(folder_ / "ESCP.PDF");
  ASSERT_EQ(escPWords.size(), 2u);
  EXPECT_EQ(escPWords[0].text, "TAX");
  EXPECT_EQ(escPWords[1].text, "RETURN");
  EXPECT_EQ(escPWords[1].line(), 2);

  const std::string pcl =
      "\x1b"
      "E\x1b(10U\x1b(s0p10h12v0s0b3T\x1b*b4WDATA\x1b&a2R\x1b&a5CTAX\x1bz";
  ASSERT_EQ(write(pcl, "PCL.PDF"), "");
  const std::vector<PdfWord> pclWords = pdfWords(folder_ / "PCL.PDF");
  ASSERT_EQ(pclWords.size(), 1u);
  EXPECT_EQ(pclWords[0].text, "TAX");
  EXPECT_EQ(pclWords[0].line(), 3);
  EXPECT_EQ(pclWords[0].column(), 6);
}

// The module gives cairo zlib's fastest level: the second byte of each stream's zlib
// header says so (0x01, where zlib's default level writes 0x9C).
TEST_F(PdfOutputTest, StreamsAreDeflatedAtZlibsFastestLevel) {
  ASSERT_EQ(write(escPStream(SAMPLE), "ESCP.PDF"), "");
  const std::string bytes = readBytes(folder_ / "ESCP.PDF");
  size_t streams = 0;
  for (size_t at = bytes.find(">>\nstream\n"); at != std::string::npos;
       at = bytes.find(">>\nstream\n", at + 1)) {
    const std::string header = bytes.substr(at + 10, 2);
    EXPECT_EQ(header, "\x78\x01") << "the stream at byte " << at + 10;
    ++streams;
  }
  // The pages' contents, the faces and their Unicode maps.
  EXPECT_GE(streams, 5u);
}

TEST_F(PdfOutputTest, SourceDateEpochMakesIdenticalFiles) {
  variables_["SOURCE_DATE_EPOCH"] = "1000000000";
  ASSERT_EQ(write(escPStream(SAMPLE), "ONE.PDF"), "");
  ASSERT_EQ(write(escPStream(SAMPLE), "TWO.PDF"), "");
  EXPECT_EQ(readBytes(folder_ / "ONE.PDF"), readBytes(folder_ / "TWO.PDF"));
  EXPECT_THAT(pdfInfo(folder_ / "ONE.PDF").at("CreationDate"), HasSubstr("Sep  9 01:46:40 2001"));
}

TEST_F(PdfOutputTest, AnEmptyStreamIsOneBlankPage) {
  ASSERT_EQ(write("", "EMPTY.PDF"), "");
  EXPECT_EQ(pdfInfo(folder_ / "EMPTY.PDF").at("Pages"), "1");
  EXPECT_TRUE(pdfWords(folder_ / "EMPTY.PDF").empty());
}

TEST_F(PdfOutputTest, PagesAreWrittenAsTheStreamArrives) {
  render::PdfRequest request{"BLOCKS", {render::PrinterLanguage::ESC_P, false}};
  size_t written = 0;
  render::PdfFromStream pdf(request, environment(), [&written](std::string_view bytes) {
    written += bytes.size();
    return true;
  });
  ASSERT_TRUE(pdf.begin());
  std::vector<size_t> after;
  const std::string page = escPStream({{1, 10, 10, "PAGE"}});
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(pdf.feed(page));
    after.push_back(written);
  }
  ASSERT_TRUE(pdf.finish());
  EXPECT_TRUE(pdf.printedText());
  EXPECT_LT(after[0], after[1]);
  EXPECT_LT(after[1], after[2]);
  EXPECT_LT(after[2], written);
}

TEST_F(PdfOutputTest, FailuresAreNamed) {
  const auto failureOf = [this](const std::string& stream, const std::string& title = "T") {
    return write(stream, "OUT.pdf", {}, title);
  };
  variables_["SOURCE_DATE_EPOCH"] = "yesterday";
  EXPECT_EQ(failureOf("TEXT"), "SOURCE_DATE_EPOCH: not a number of seconds since 1970: yesterday");
  variables_.erase("SOURCE_DATE_EPOCH");
  // cairo's own status, for a title it cannot take.
  EXPECT_EQ(failureOf("TEXT", "\xff"), "OUT.pdf: input string not valid UTF-8");

  // Bytes that cannot be written end the document at once.
  size_t calls = 0;
  const std::optional<render::PdfFailure> full =
      render::writePdf(escPStream(SAMPLE), {"T", {}}, environment(), [&calls](std::string_view) {
        ++calls;
        return false;
      });
  ASSERT_TRUE(full.has_value());
  EXPECT_EQ(full->message("OUT.pdf"), "OUT.pdf: error while writing to output stream");
  EXPECT_EQ(calls, 1u);
  EXPECT_TRUE(std::filesystem::is_empty(folder_));
}

TEST(PdfFontCacheFileTest, IsInTheUsersCacheFolder) {
  using Variables = std::map<std::string, std::string>;
  const struct {
    Variables variables;
    std::optional<std::string> file;
  } cases[] = {
      {{{"XDG_CACHE_HOME", "/var/cache/ann"}, {"HOME", "/home/ann"}},
       "/var/cache/ann/nytax89/fonts"},
      {{{"HOME", "/home/ann"}}, "/home/ann/.cache/nytax89/fonts"},
      // A relative or empty XDG_CACHE_HOME is not taken.
      {{{"XDG_CACHE_HOME", "cache"}, {"HOME", "/home/ann"}}, "/home/ann/.cache/nytax89/fonts"},
      {{{"XDG_CACHE_HOME", ""}, {"HOME", "/home/ann"}}, "/home/ann/.cache/nytax89/fonts"},
      {{{"HOME", "ann"}}, std::nullopt},
      {{}, std::nullopt},
  };
  for (const auto& c : cases) {
    const platform::Environment environment = [&c](const std::string& name) {
      const auto found = c.variables.find(name);
      return found == c.variables.end() ? std::nullopt : std::optional(found->second);
    };
    EXPECT_EQ(render::pdfFontCacheFile(environment), c.file) << c.file.value_or("none");
  }
}

TEST(PdfModuleTest, AMissingOrBrokenModuleIsNamed) {
  const std::filesystem::path folder = makeTempFolder();
  const render::PdfModuleLoad missing = render::openPdfModule(folder / "none.so");
  EXPECT_EQ(missing.table, nullptr);
  EXPECT_THAT(missing.failure, HasSubstr("No such file or directory"));
  std::ofstream(folder / "broken.so") << "not a shared object";
  const render::PdfModuleLoad broken = render::openPdfModule(folder / "broken.so");
  EXPECT_EQ(broken.table, nullptr);
  EXPECT_THAT(broken.failure, HasSubstr("broken.so"));
  // A module that needs a function no library has is refused as it is opened, not when
  // the function would first be called.
  const render::PdfModuleLoad unbound = render::openPdfModule(NYTAX_UNBOUND_MODULE);
  EXPECT_EQ(unbound.table, nullptr);
  EXPECT_THAT(unbound.failure, HasSubstr("undefined symbol: nytax89UnboundTable"));
  EXPECT_EQ((render::PdfFailure{render::PdfFailure::About::MODULE, "", missing.failure})
                .message("OUT.pdf"),
            "PDF output is not available (" + missing.failure + ")");
  std::filesystem::remove_all(folder);

  // The module built beside the program is found and is of this program's interface.
  const render::PdfModuleLoad& built = render::pdfModule();
  ASSERT_NE(built.table, nullptr) << built.failure;
  EXPECT_EQ(built.table->interfaceVersion, NYTAX89_PDF_INTERFACE_VERSION);
}

}  // namespace
}  // namespace nytax::testing
