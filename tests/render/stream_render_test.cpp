/*
 * Feeds ESC/P and PCL printer streams to the renderer and compares the pages that come out. Most
 * tests are tables of streams rendered in one call, then read as text through pageLines or as
 * single cells where place, width and style matter. The later tests drive StreamRenderer itself:
 * feed as often as needed, then finish once, with pages going to a callback as they end. Random
 * streams from fixed seeds check what must hold for any input: cells stay on the page, and the
 * cuts between blocks change nothing.
 */
#include "render/stream_render.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <random>

#include "render/pdf_text_runs.h"
#include "render/stream_render_fixture.h"
#include "render/stream_renderer.h"

namespace nytax::testing {
namespace {

using render::COLUMN_WIDTH;
using render::CONDENSED_COLUMN_WIDTH;
using render::FINEST_COLUMN_WIDTH;
using render::LINE_HEIGHT;
using render::PrintedCell;
using render::PrinterLanguage;
using render::RenderedPage;
using render::ScriptPosition;
using render::StreamFormat;
using render::StreamRenderer;
using render::UNITS_PER_INCH;
using Lines = std::vector<std::string>;

// A page without cells becomes an empty list, so blank pages still count when page lists are
// compared. Styles and widths are lost here; tests that need them look at the cells.
std::vector<Lines> pagesAsLines(const std::vector<RenderedPage>& pages) {
  std::vector<Lines> result;
  result.reserve(pages.size());
  for (const RenderedPage& page : pages) result.push_back(pageLines(page));
  return result;
}

std::string repeated(const std::string& text, int times) {
  std::string result;
  for (int i = 0; i < times; ++i) result += text;
  return result;
}

TEST(StreamRenderTest, EscPMovesAndPageBreaks) {
  const struct {
    const char* what;
    std::string stream;
    std::vector<Lines> pages;
  } cases[] = {
      {"lines and spaces", "AB\r\n  CD", {{"AB", "  CD"}}},
      {"a line feed also returns the carriage", "AB\nCD", {{"AB", "CD"}}},
      {"form feeds end pages", "P1\fP2\f", {{"P1"}, {"P2"}}},
      {"a blank page between two form feeds", "P1\f\fP3", {{"P1"}, {}, {"P3"}}},
      {"a form feed alone", "\f", {{}}},
      {"nothing", "", {}},
      {"the 67th line starts a page", repeated("L\r\n", 66) + "X", {Lines(66, "L"), {"X"}}},
      {"a form feed after a full page adds no blank page",
       repeated("L\r\n", 66) + "\f" + "X",
       {Lines(66, "L"), {"X"}}},
      {"backspace", "AB\bC", {{"AC"}}},
      {"tab to every eighth column", "A\tB", {{"A       B"}}},
      {"the 81st character wraps", repeated("x", 80) + "Y", {{repeated("x", 80), "Y"}}},
      {"vertical tab is a line feed", "A\vB", {{"A", "B"}}},
      {"controls that print nothing",
       "A\a\x0e\x14\x7f"
       "B",
       {{"AB"}}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(pagesAsLines(renderEscP(c.stream)), c.pages) << c.what;
  }
}

// Each stream has an A before the sequence and a B after it. Too short a step would print argument
// or data bytes, and too long a step would swallow the B. The counts depend on the command: ESC *
// in mode 0 with a count of 3 carries three bytes, and in mode 0x21 a count of 1 also carries
// three, as a 24-pin column takes three bytes. The explicit string lengths keep the NUL bytes in
// the streams.
TEST(StreamRenderTest, EscPUnknownSequencesAreSteppedOverWhole) {
  const struct {
    const char* what;
    std::string stream;
  } cases[] = {
      {"bit image", std::string("A\x1b*\x00\x03\x00XYZB", 10)},
      {"24-pin bit image", std::string("A\x1b*\x21\x01\x00XYZB", 10)},
      {"graphics of a counted length", std::string("A\x1bK\x02\x00XYB", 8)},
      {"extended command", std::string("A\x1b(c\x04\x00WXYZB", 11)},
      {"tab stops up to NUL", std::string("A\x1b"
                                          "D\x05\x0a\x00"
                                          "B",
                                          7)},
      {"one argument", "A\x1bx1B"},
      {"two arguments", "A\x1b$XYB"},
      {"page length in inches", std::string("A\x1b"
                                            "C\x00\x0b"
                                            "B",
                                            6)},
      {"no argument",
       "A\x1b"
       "5B"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(pagesAsLines(renderEscP(c.stream)), std::vector<Lines>({{"AB"}})) << c.what;
  }
  // A sequence cut off by the end of the stream takes what there is.
  EXPECT_EQ(pagesAsLines(renderEscP(std::string("AB\x1bK\x09\x00XY", 8))),
            std::vector<Lines>({{"AB"}}));
  // Here the stream ends before the byte that would tell which command it is.
  EXPECT_EQ(pagesAsLines(renderEscP("AB\x1b")), std::vector<Lines>({{"AB"}}));
}

TEST(StreamRenderTest, EscPStyles) {
  // By column: U, an underlined blank and N in 1 to 3, D in 5, E in 7, s and S in 9 and 10, then
  // the condensed letters from 12, with plain blanks between the groups. The literal is broken
  // after an escape such as \x1b wherever the next letter is a hex digit, or the compiler would
  // read that letter as part of the escape.
  const std::string stream =
      "\x1b-1U N\x1b-0 \x1bGD\x1bH \x1b"
      "EE\x1b"
      "F \x1bS1s\x1bT\x1bS0S\x1bT \x0f"
      "cc\x12n";
  const std::vector<RenderedPage> pages = renderEscP(stream);
  ASSERT_EQ(pages.size(), 1u);
  const RenderedPage& page = pages[0];
  // A column without a cell gives a default PrintedCell instead of reading an empty optional. The
  // checks that a column has no cell call cellAt directly.
  const auto at = [&page](int column) { return cellAt(page, 1, column).value_or(PrintedCell{}); };
  EXPECT_TRUE(at(1).underline && at(2).underline && at(3).underline);
  EXPECT_EQ(at(2).glyph, U' ');  // an underlined blank is inked
  // A plain blank leaves no cell, unlike the underlined one in column 2.
  EXPECT_FALSE(cellAt(page, 1, 4).has_value());
  EXPECT_TRUE(at(5).bold);
  EXPECT_FALSE(at(5).underline);
  EXPECT_TRUE(at(7).bold);
  EXPECT_EQ(at(9).script, ScriptPosition::SUBSCRIPT);
  EXPECT_EQ(at(10).script, ScriptPosition::SUPERSCRIPT);
  EXPECT_FALSE(cellAt(page, 1, 11).has_value());
  // Condensed characters from column 12 on, 7/120 inch each; then back to 1/10 inch.
  const int32_t condensedStart = 11 * COLUMN_WIDTH;
  // Taken from the end, because after the first condensed letter the cells leave the 1/10 inch
  // grid that cellAt counts in. The n starts at 132/120 + 2 * 7/120 = 146/120 inch, which is no
  // multiple of 1/10 inch.
  const std::vector<PrintedCell> tail(page.cells.end() - 3, page.cells.end());
  EXPECT_EQ(tail[0].x, condensedStart);
  EXPECT_EQ(tail[1].x, condensedStart + CONDENSED_COLUMN_WIDTH);
  EXPECT_EQ(tail[1].width, CONDENSED_COLUMN_WIDTH);
  EXPECT_EQ(tail[2].x, condensedStart + 2 * CONDENSED_COLUMN_WIDTH);
  EXPECT_EQ(tail[2].width, COLUMN_WIDTH);
  EXPECT_FALSE(tail[2].bold || tail[2].underline || tail[2].script != ScriptPosition::NONE);
}

TEST(StreamRenderTest, EscPResetAndLineSpacing) {
  // Underline, double strike, condensed print and a line spacing of 18/216 inch are all set before
  // ESC @ drops them. If the spacing outlived the reset, B would stand half a line down, pageLines
  // would round it to the first line, and it would replace the A there.
  const RenderedPage reset = renderEscP("\x1b-1\x1bG\x0f\x1b\x33\x12\x1b@A\nB")[0];
  EXPECT_EQ(pageLines(reset), Lines({"A", "B"}));
  EXPECT_EQ(reset.cells[0], (PrintedCell{0, 0, COLUMN_WIDTH, U'A'}));

  // 18/216 inch is half a line; ESC "2" gives 1/6 inch again.
  const RenderedPage spaced = renderEscP("A\x1b\x33\x12\nB\x1b\x32\nC")[0];
  ASSERT_EQ(spaced.cells.size(), 3u);
  // A line feed moves by the spacing in force when it arrives: 18/216 inch down to B, then 36/216
  // more to C, which stands at 54/216 inch, one and a half lines from the top.
  EXPECT_EQ(spaced.cells[1].y, LINE_HEIGHT / 2);
  EXPECT_EQ(spaced.cells[2].y, LINE_HEIGHT / 2 + LINE_HEIGHT);
}

// A lone carriage return puts the second character over the first, and the two must merge into one
// cell. An underscore and a letter, in either order, give an underlined letter; the same letter
// twice gives bold; a different letter takes the place of the first; a blank leaves the cell
// alone. The last two values of a cell in the table are underline and bold.
TEST(StreamRenderTest, OverprintingKeepsBothMarks) {
  const struct {
    std::string stream;
    PrintedCell cell;
  } cases[] = {
      {"A\r_", {0, 0, COLUMN_WIDTH, U'A', true, false}},
      {"_\rA", {0, 0, COLUMN_WIDTH, U'A', true, false}},
      {"B\rB", {0, 0, COLUMN_WIDTH, U'B', false, true}},
      {"C\rD", {0, 0, COLUMN_WIDTH, U'D', false, false}},
      {"E\r ", {0, 0, COLUMN_WIDTH, U'E', false, false}},
  };
  for (const auto& c : cases) {
    const RenderedPage page = renderEscP(c.stream)[0];
    ASSERT_EQ(page.cells.size(), 1u) << c.stream;
    EXPECT_EQ(page.cells[0], c.cell) << c.stream;
  }
}

TEST(StreamRenderTest, CodePage437Glyphs) {
  const RenderedPage page = renderEscP("\xc9\xcd\xbb\xff\xb0")[0];
  std::u32string glyphs;
  for (const PrintedCell& cell : page.cells) glyphs += cell.glyph;
  // Byte 255, the non-breaking space, leaves no ink.
  EXPECT_EQ(glyphs, U"\u2554\u2550\u2557\u2591");
  // The shade is the fifth byte and stands in the fifth column, so byte 255 moves the head
  // although it leaves no cell.
  EXPECT_EQ(page.cells.back().x, 4 * COLUMN_WIDTH);
}

// A lower-case letter ends a parameter but keeps the sequence open, and an upper-case one closes
// it. Dots are 1/300 inch, so 300x100Y is one inch across and 1/3 inch, two lines, down.
// Decipoints are 1/720 inch, so 720h240V is the same place. The relative case goes to row 2,
// column 2, then to row 3, column 5, then 30 dots or one column back to column 4.
TEST(StreamRenderTest, PclPositionsAndStyles) {
  const struct {
    const char* what;
    std::string stream;
    int line;
    int column;
    // The character width in force at the A, which is also the unit that column is counted in.
    int32_t width;
  } cases[] = {
      {"row and column from 0", "\x1b&a4R\x1b&a9CA", 5, 10, COLUMN_WIDTH},
      {"both in one sequence", "\x1b&a4r9CA", 5, 10, COLUMN_WIDTH},
      {"dots", "\x1b*p300x100YA", 3, 11, COLUMN_WIDTH},
      {"decipoints", "\x1b&a720h240VA", 3, 11, COLUMN_WIDTH},
      {"relative moves", "\x1b&a2r2C\x1b&a+1r+3C\x1b*p-30XA", 4, 5, COLUMN_WIDTH},
      {"after the page setup and a reset",
       "\x1b"
       "E\x1b&l6d3e66p66f0L\x1b&a1R\x1b&a1CA",
       2, 2, COLUMN_WIDTH},
      {"a line feed keeps the column", "BC\nA", 2, 3, COLUMN_WIDTH},
      {"data of a raster row draws nothing", "\x1b*b3WxyzA", 1, 1, COLUMN_WIDTH},
      {"unknown two-character commands",
       "\x1b"
       "9\x1bzA",
       1, 1, COLUMN_WIDTH},
      {"unknown parameterised commands", "\x1b(10U\x1b(s0p10h12v0s0b3T\x1b%-12345XA", 1, 1,
       COLUMN_WIDTH},
      {"a motion index of 7/120 inch", "\x1b&k7H\x1b&a3CBCA", 1, 6, CONDENSED_COLUMN_WIDTH},
      {"a pitch of 10 after it", "\x1b&k7H\x1b(s10H\x1b&a3CA", 1, 4, COLUMN_WIDTH},
      {"8 rows at 8 lines per inch", "\x1b&l8D\x1b&a8RA", 7, 1, COLUMN_WIDTH},
  };
  for (const auto& c : cases) {
    const std::vector<RenderedPage> pages = renderPcl(c.stream);
    ASSERT_EQ(pages.size(), 1u) << c.what;
    // The A is the last character of each stream; a B or C before it only moves the head on.
    const PrintedCell& last = pages[0].cells.back();
    EXPECT_EQ(last.glyph, U'A') << c.what;
    EXPECT_EQ(last.y, (c.line - 1) * LINE_HEIGHT) << c.what;
    EXPECT_EQ(last.x, (c.column - 1) * c.width) << c.what;
    EXPECT_EQ(last.width, c.width) << c.what;
  }

  // The letter after each command's closing character is text: in "(s3BB" the first B closes the
  // weight command and the second is printed, and in "&d@N" the @ ends the underline before the N.
  const RenderedPage styled = renderPcl("\x1b&dDU\x1b&d@N\x1b(s3BB\x1b(s0BN")[0];
  ASSERT_EQ(styled.cells.size(), 4u);
  EXPECT_TRUE(styled.cells[0].underline);
  EXPECT_FALSE(styled.cells[1].underline || styled.cells[1].bold);
  EXPECT_TRUE(styled.cells[2].bold);
  EXPECT_FALSE(styled.cells[3].bold);
}

// Every pitch and motion index prints: what is finer than the finest column prints at
// it, what is wider than the line at the line's width.
TEST(StreamRenderTest, PclPitchesAndMotionIndexesAreClampedToWhatCanBeDrawn) {
  // &k gives a width in 1/120 inch, so zero and negative values fall to the finest column. (s
  // gives characters per inch, where a smaller number means a wider column: 0.1 asks for ten
  // inches, and it, zero and negative values all end at the line's width. The long &k number is
  // beyond a signed 64-bit integer and must be clamped, not wrap round.
  const struct {
    std::string stream;
    int32_t width;
  } cases[] = {
      {"\x1b&k1HA", UNITS_PER_INCH / 120},    {"\x1b&k37HA", 37 * UNITS_PER_INCH / 120},
      {"\x1b&k0HA", FINEST_COLUMN_WIDTH},     {"\x1b&k0.001HA", FINEST_COLUMN_WIDTH},
      {"\x1b&k-5HA", FINEST_COLUMN_WIDTH},    {"\x1b&k100000000000000000000HA", render::LINE_WIDTH},
      {"\x1b(s99999HA", FINEST_COLUMN_WIDTH}, {"\x1b(s0HA", render::LINE_WIDTH},
      {"\x1b(s0.1HA", render::LINE_WIDTH},    {"\x1b(s-3HA", render::LINE_WIDTH},
  };
  for (const auto& c : cases) {
    const std::vector<RenderedPage> pages = renderPcl(c.stream);
    ASSERT_EQ(pages.size(), 1u) << c.stream;
    ASSERT_EQ(pages[0].cells.size(), 1u) << c.stream;
    EXPECT_EQ(pages[0].cells[0].width, c.width) << c.stream;
  }
  // A tab after the finest pitch goes to its eighth column.
  const PrintedCell tabbed = renderPcl("\x1b&k0.001H\x1b(s99999H\tA")[0].cells.back();
  EXPECT_EQ(tabbed.x, 8 * FINEST_COLUMN_WIDTH);
}

// What runs past column 80 is dropped until the carriage returns, where ESC/P wraps it to the next
// line. Transparent data prints even an escape byte: &p2X takes the A and the ESC, whose glyph
// pageLines shows as '?', and the B after them is plain text. A count of 2.9 skips two bytes, B
// and C, and D prints. The oversized count swallows the form feed too, so no second page begins.
TEST(StreamRenderTest, PclPagesAndLineEnds) {
  const struct {
    const char* what;
    std::string stream;
    std::vector<Lines> pages;
  } cases[] = {
      {"a reset ejects a printed page",
       "\x1b"
       "EA\x1b"
       "EB",
       {{"A"}, {"B"}}},
      {"a reset on a blank page ejects none",
       "\x1b"
       "E\x1b"
       "EA\f",
       {{"A"}}},
      {"form feed", "A\fB", {{"A"}, {"B"}}},
      {"the 81st character is lost", repeated("x", 80) + "YZ\r\nA", {{repeated("x", 80), "A"}}},
      {"transparent data prints its bytes",
       "\x1b&p2XA\x1b"
       "B",
       {{"A?B"}}},
      {"half a line feed twice", "A\r\x1b=\x1b=B", {{"A", "B"}}},
      {"a data count beyond any stream takes the rest of it",
       "A\x1b*b100000000000000000000WBC\fD",
       {{"A"}}},
      {"data counts are whole bytes", "A\x1b*b2.9WBCD", {{"AD"}}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(pagesAsLines(renderPcl(c.stream)), c.pages) << c.what;
  }
}

TEST(StreamRenderTest, PageFileMarkersDividePages) {
  // Four backslashes in the literal are two in the stream. Two at the very start of a line,
  // followed by a name, make a marker. A single one, or two after a blank or further along the
  // line, are text.
  const std::string stream =
      "\x1b@\r\\\\IT201A\r\nLINE ONE\r\n\r\n\\\\IT201B\r\nSECOND\r\n"
      "\r\n\\\\N89STMT1\r\n\r\n\\NOT A MARKER \\\\\r\n \\\\ NOR THIS\r\n";
  const std::vector<RenderedPage> pages =
      render::renderPrintStream(stream, {PrinterLanguage::ESC_P, true});
  // The reset and carriage return before the first marker print nothing, so no blank page comes
  // ahead of IT201A.
  ASSERT_EQ(pages.size(), 3u);
  EXPECT_EQ(pages[0].marker, "IT201A");
  EXPECT_EQ(pageLines(pages[0]), Lines({"LINE ONE"}));
  EXPECT_EQ(pages[1].marker, "IT201B");
  EXPECT_EQ(pageLines(pages[1]), Lines({"SECOND"}));
  EXPECT_EQ(pages[2].marker, "N89STMT1");
  // The marker's own line end goes with the marker; the empty first line is the blank one that
  // follows it.
  EXPECT_EQ(pageLines(pages[2]), Lines({"", "\\NOT A MARKER \\\\", " \\\\ NOR THIS"}));

  // Printed as it stands when the stream is not a page file.
  const std::vector<RenderedPage> plain =
      render::renderPrintStream(stream, {PrinterLanguage::ESC_P, false});
  // Nothing else in this stream ends a page, so without markers it all falls on one.
  ASSERT_EQ(plain.size(), 1u);
  EXPECT_EQ(pageLines(plain[0])[0], "\\\\IT201A");

  // The printer set-up before the first marker may print; the marker then starts page 2.
  const std::vector<RenderedPage> afterSetUp =
      render::renderPrintStream("SETUP\r\\\\IT201A\r\nX", {PrinterLanguage::ESC_P, true});
  // The bare carriage return is enough to put the marker at the start of a line.
  ASSERT_EQ(afterSetUp.size(), 2u);
  EXPECT_EQ(pageLines(afterSetUp[0]), Lines({"SETUP"}));
  EXPECT_EQ(afterSetUp[1].marker, "IT201A");
  EXPECT_EQ(pageLines(afterSetUp[1]), Lines({"X"}));

  // A page with nothing but its marker is still a page.
  EXPECT_EQ(render::renderPrintStream("\\\\A1\r\n\\\\A2\r\nX", {PrinterLanguage::PCL, true}).size(),
            2u);
}

// ESC * opens commands in both languages, so what follows has to decide: *p300X is PCL, while *
// with the bytes 0, 3, 0 is an ESC/P bit image. ESC E exists in both as well and does not make a
// stream PCL, nor does an ESC & with nothing after it. Whether the stream is a page file is told
// separately from the language.
TEST(StreamRenderTest, DetectsTheLanguageAndPageFiles) {
  const struct {
    std::string stream;
    PrinterLanguage language;
    bool pageFile;
  } cases[] = {
      {"\x1b&l6d3e66p66f0LTEXT", PrinterLanguage::PCL, false},
      {"TEXT\x1b*p300X", PrinterLanguage::PCL, false},
      {"\x1b-1TEXT\x1b-0\x1bG\x1b"
       "E\r\n",
       PrinterLanguage::ESC_P, false},
      {std::string("\x1b*\x00\x03\x00"
                   "abc",
                   8),
       PrinterLanguage::ESC_P, false},
      {"\x1b@\r\\\\IT201A\r\n", PrinterLanguage::ESC_P, true},
      {"\\\\HP1\r\n\x1b&dDX", PrinterLanguage::PCL, true},
      {"A \\\\B\r\n", PrinterLanguage::ESC_P, false},
      {"\x1b&", PrinterLanguage::ESC_P, false},
  };
  for (const auto& c : cases) {
    const render::StreamFormat format = render::detectStreamFormat(c.stream);
    EXPECT_EQ(format.language, c.language) << c.stream;
    EXPECT_EQ(format.pageFile, c.pageFile) << c.stream;
  }
}

// Seeded random streams made mostly of the bytes that mean something to either language,
// so that sequences, arguments and page markers meet in every order.
std::string randomStream(std::mt19937& random) {
  static const std::string meaningful = "\x1b\r\n\f\b\t\x0f\x12\\&*()-+.0123456789aldkpsCDHRXYW@EG";
  std::uniform_int_distribution<int> length(0, 3000);
  // A zero, one time in four, takes a byte from all 256 values; otherwise the byte comes from the
  // list above.
  std::uniform_int_distribution<int> pick(0, 3);
  std::uniform_int_distribution<int> anyByte(0, 255);
  std::uniform_int_distribution<size_t> meaningfulByte(0, meaningful.size() - 1);
  std::string stream(static_cast<size_t>(length(random)), '\0');
  for (char& byte : stream) {
    byte =
        pick(random) == 0 ? static_cast<char>(anyByte(random)) : meaningful[meaningfulByte(random)];
  }
  return stream;
}

TEST(StreamRenderTest, AnyStreamKeepsItsCellsOnThePage) {
  // The generator is passed by reference, so each round goes on from where the last one left it.
  // The seed fixes the generator's output, but the standard leaves the results of
  // uniform_int_distribution to the library, so round numbers in a failure need not mean the same
  // stream under another library.
  std::mt19937 random(1989);
  for (int round = 0; round < 400; ++round) {
    const std::string stream = randomStream(random);
    // Four rounds in a row cover both languages with and without page markers: round 0 is ESC/P
    // with markers, 1 PCL with, 2 ESC/P without, 3 PCL without.
    const render::StreamFormat format{round % 2 ? PrinterLanguage::PCL : PrinterLanguage::ESC_P,
                                      round % 4 < 2};
    for (const RenderedPage& page : render::renderPrintStream(stream, format)) {
      for (const PrintedCell& cell : page.cells) {
        ASSERT_GT(cell.width, 0) << round;
        ASSERT_GE(cell.x, 0) << round;
        ASSERT_LE(cell.x + cell.width, render::LINE_WIDTH) << round;
        ASSERT_GE(cell.y, 0) << round;
        ASSERT_LT(cell.y, render::PAGE_HEIGHT) << round;
      }
      // The result is dropped; the call only has to get through whatever cells the random page
      // holds.
      render::textRuns(page);
    }
  }
}

// The block size must be above zero, or the loop would stay where it is. The last block may be
// shorter: ten bytes in blocks of three go in as 3, 3, 3 and 1. An empty stream is never fed, only
// finished.
std::vector<RenderedPage> renderInBlocks(const std::string& stream, render::FormatChoice format,
                                         size_t block) {
  std::vector<RenderedPage> pages;
  StreamRenderer renderer(format,
                          [&pages](RenderedPage&& page) { pages.push_back(std::move(page)); });
  for (size_t at = 0; at < stream.size(); at += block) renderer.feed(stream.substr(at, block));
  // Hands on the page still open at the end of the stream, so pages is complete only after this
  // call.
  renderer.finish();
  return pages;
}

// The readers keep their place inside a sequence from one block to the next, so a stream
// fed in blocks of any size renders as it does in one.
TEST(StreamRenderTest, BlocksOfAnySizeRenderAsTheWholeStream) {
  std::mt19937 random(2024);
  for (int round = 0; round < 100; ++round) {
    const std::string stream = randomStream(random);
    const StreamFormat format{round % 2 ? PrinterLanguage::PCL : PrinterLanguage::ESC_P,
                              round % 4 < 2};
    const std::vector<RenderedPage> whole = render::renderPrintStream(stream, format);
    // Blocks of one byte put a cut between any two bytes of a sequence, its arguments or a page
    // marker.
    for (size_t block : {1, 2, 3, 64}) {
      ASSERT_EQ(renderInBlocks(stream, render::FormatChoice::of(format), block), whole)
          << round << " in blocks of " << block;
    }
  }
}

TEST(StreamRenderTest, PagesAreHandedOnAsTheyEnd) {
  std::vector<std::string> seen;
  StreamRenderer renderer(render::FormatChoice::of(StreamFormat{}),
                          [&seen](RenderedPage&& page) { seen.push_back(pageLines(page)[0]); });
  renderer.feed("P1\fP2\fP");
  // Both pages came during feed, since their form feeds had been read. The P of the third page has
  // to wait for its 3 in the next block and for finish.
  EXPECT_EQ(seen, std::vector<std::string>({"P1", "P2"}));
  renderer.feed("3");
  renderer.finish();
  EXPECT_EQ(seen, std::vector<std::string>({"P1", "P2", "P3"}));
}

// A stream of unknown format is told by its first mebibyte, however it arrives.
TEST(StreamRenderTest, TheFormatIsToldByTheFirstMebibyte) {
  const std::string pcl = "\x1b&a4R\x1b&a9CA";
  for (size_t block : {size_t{1}, size_t{4096}}) {
    // The empty braces leave the format to be told from the stream. This stream is far shorter
    // than the sample, so finish is the latest point at which that can happen.
    const std::vector<RenderedPage> pages = renderInBlocks(pcl, {}, block);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0].cells[0],
              (PrintedCell{9 * COLUMN_WIDTH, 4 * LINE_HEIGHT, COLUMN_WIDTH, U'A'}));
  }
  // After a mebibyte of carriage returns the same sequence is read as ESC/P.
  const std::vector<RenderedPage> late =
      renderInBlocks(std::string(render::FORMAT_SAMPLE_BYTES, '\r') + pcl, {}, 65536);
  ASSERT_EQ(late.size(), 1u);
  EXPECT_EQ(pageLines(late[0]), Lines({"A"}));
}

}  // namespace
}  // namespace nytax::testing
