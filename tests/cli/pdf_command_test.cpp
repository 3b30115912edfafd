/*
 * Runs the built program's `pdf` command as a child process on small printer streams, then checks
 * its exit status, its messages and the PDF it leaves. Each test works in a temporary folder of
 * its own that already holds a two-page stream, and reads the document back for its info, words
 * and fonts. Failures give status 1 and usage errors status 2, with a message that starts with
 * `nytax89: `. The tests of odd and random streams look at the page count, which for random bytes
 * comes from running the renderer in the test process itself.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <random>

#include "cli/cli_fixture.h"
#include "render/patched_font.h"
#include "render/pdf_poppler.h"
#include "render/pdf_sample_streams.h"
#include "render/stream_renderer.h"

namespace nytax::testing {
namespace {

using ::testing::HasSubstr;

// Page, line, column and text. Each text is a single word, so a document made of this stream has
// exactly three words, the last of them on page 2 at column 10.
const std::vector<Placement> TWO_PAGES = {
    {1, 2, 5, "SMITH"}, {1, 3, 5, "TOTAL", Mark::UNDERLINE}, {2, 1, 10, "STATEMENT"}};

class PdfCommandTest : public ::testing::Test {
 protected:
  // `folder_` is declared further down but has its initializer there, so the folder exists before
  // this body writes into it.
  PdfCommandTest() {
    std::ofstream(folder_ / "SMITH.LDT", std::ios::binary) << escPStream(TWO_PAGES);
  }
  ~PdfCommandTest() override { std::filesystem::remove_all(folder_); }

  std::filesystem::path folder_ = makeTempFolder();
};

TEST_F(PdfCommandTest, RendersAStreamFileWithItsTitle) {
  const RunResult run = runProgram(folder_, {"pdf", "SMITH.LDT", "--output", "smith.pdf", "--title",
                                             "SMITH    JOHN SMITH 1989"});
  EXPECT_EQ(run.status, 0) << run.err;
  // A run that succeeds is silent on both outputs.
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "");
  const auto info = pdfInfo(folder_ / "smith.pdf");
  EXPECT_EQ(info.at("Pages"), "2");
  EXPECT_EQ(info.at("Title"), "SMITH    JOHN SMITH 1989");
  const std::vector<PdfWord> words = pdfWords(folder_ / "smith.pdf");
  ASSERT_EQ(words.size(), 3u);
  EXPECT_EQ(words[2].text, "STATEMENT");
  EXPECT_EQ(words[2].page, 2);
  EXPECT_EQ(words[2].column(), 10);
}

// Without `--title` the document is named after the stream's file, less its extension: SMITH,
// though the output is NAMED.PDF. Standard input has no name, so there the output's name serves:
// FROMPIPE.
TEST_F(PdfCommandTest, ReadsStandardInputAndNamesTheDocumentAfterItsStream) {
  // Run through the shell for the `<` redirection. The `&&` chain makes a failure of either run
  // the status of the whole.
  const std::string command = "cd " + shellQuoted(folder_.string()) + " && " +
                              shellQuoted(NYTAX_BINARY) + " pdf - -o FROMPIPE.PDF <SMITH.LDT && " +
                              shellQuoted(NYTAX_BINARY) + " pdf SMITH.LDT -o NAMED.PDF";
  ASSERT_EQ(std::system(command.c_str()), 0);
  EXPECT_EQ(pdfInfo(folder_ / "FROMPIPE.PDF").at("Title"), "FROMPIPE");
  EXPECT_EQ(pdfInfo(folder_ / "NAMED.PDF").at("Title"), "SMITH");
  EXPECT_EQ(pdfWords(folder_ / "FROMPIPE.PDF").size(), 3u);
}

// The stream itself, under whatever name, and files of the program's own kinds are never
// replaced by the document; nor is the file standard input reads.
TEST_F(PdfCommandTest, AnOutputThatWouldDestroyAFileIsRefused) {
  const std::string stream = fileBytes(folder_ / "SMITH.LDT");
  // A second name for the same file: comparing the names alone would not show that other.pdf is
  // the input. The third case reaches it through standard input, where the command is given no
  // input name at all.
  std::filesystem::create_hard_link(folder_ / "SMITH.LDT", folder_ / "other.pdf");
  std::ofstream(folder_ / "SMITH.NY9") << "RETURN";
  const struct {
    std::string command;
    const char* err;
  } cases[] = {
      {"pdf SMITH.LDT -o SMITH.LDT", "nytax89: SMITH.LDT: is one of the command's inputs\n"},
      {"pdf SMITH.LDT -o other.pdf", "nytax89: other.pdf: is one of the command's inputs\n"},
      {"pdf - -o other.pdf <SMITH.LDT", "nytax89: other.pdf: is one of the command's inputs\n"},
      {"pdf SMITH.LDT -o SMITH.NY9",
       "nytax89: SMITH.NY9: a file of the program's own kind is never written as an output\n"},
  };
  for (const auto& c : cases) {
    const std::string command = "cd " + shellQuoted(folder_.string()) + " && " +
                                shellQuoted(NYTAX_BINARY) + " " + c.command + " 2>err.txt";
    const int status = std::system(command.c_str());
    // `std::system` gives a wait status, whose exit code counts only if the process ended
    // normally. The -1 otherwise cannot pass for the expected 1.
    EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 1) << c.command;
    EXPECT_EQ(fileBytes(folder_ / "err.txt"), c.err) << c.command;
  }
  // Compared inside EXPECT_TRUE so that a failure does not print the binary stream.
  EXPECT_TRUE(fileBytes(folder_ / "SMITH.LDT") == stream);
  EXPECT_EQ(fileBytes(folder_ / "SMITH.NY9"), "RETURN");
}

// A is printed plain, B double struck, C and D condensed. The literal is split after `\x0f`
// because C and D are hexadecimal digits and would be taken into the escape.
TEST_F(PdfCommandTest, ThePrinterLanguageCanBeGiven) {
  // Double strike and condensed print on a dot-matrix printer; read as PCL, ESC "G" is a
  // two-character command of no effect and the condensed code is a font shift.
  std::ofstream(folder_ / "PLAIN.LDT") << "A\x1bGB\x1bH\x0f"
                                          "CD\x12\r\n";
  ASSERT_EQ(runProgram(folder_, {"pdf", "PLAIN.LDT", "-o", "ESCP.PDF"}).status, 0);
  ASSERT_EQ(runProgram(folder_, {"pdf", "PLAIN.LDT", "-o", "PCL.PDF", "--printer", "pcl"}).status,
            0);
  // Measured from the first word's left edge to the last one's right edge, so it does not matter
  // how the text is split into words. A page without words gives 0, which fails the comparison.
  const auto width = [](const std::vector<PdfWord>& words) {
    return words.empty() ? 0 : words.back().xMax - words.front().xMin;
  };
  // Two characters at 10 to the inch, 7.2 points each, and two condensed ones at 4.2 make 22.8
  // points before scaling. Read as PCL, all four keep 7.2 and make 28.8.
  EXPECT_NEAR(width(pdfWords(folder_ / "ESCP.PDF")), (2 * 7.2 + 2 * 4.2) * render::PDF_SCALE, 0.01);
  EXPECT_NEAR(width(pdfWords(folder_ / "PCL.PDF")), 4 * 7.2 * render::PDF_SCALE, 0.01);
  const auto hasBold = [](const std::vector<PdfFont>& fonts) {
    return std::any_of(fonts.begin(), fonts.end(), [](const PdfFont& font) {
      return font.name.find("Bold") != std::string::npos;
    });
  };
  EXPECT_TRUE(hasBold(pdfFonts(folder_ / "ESCP.PDF")));
  EXPECT_FALSE(hasBold(pdfFonts(folder_ / "PCL.PDF")));
}

TEST_F(PdfCommandTest, FailuresHaveTheirStatusAndMessage) {
  std::filesystem::create_directory(folder_ / "FOLDER");
  // Nothing ever writes to this pipe, so a plain blocking open of it for reading would wait
  // forever. The command has to refuse it by its kind, as it does /dev/zero, which has no end.
  ASSERT_EQ(::mkfifo((folder_ / "PIPE").c_str(), 0600), 0);
  // The failure message below prints `args[1]` and `args[3]`, so each case needs at least four
  // arguments, with the output's name as the fourth.
  const struct {
    std::vector<std::string> args;
    std::map<std::string, std::string> environment;
    int status;
    std::string err;
  } cases[] = {
      {{"pdf", "MISSING.LDT", "-o", "OUT.PDF"},
       {},
       1,
       "nytax89: MISSING.LDT: No such file or directory\n"},
      {{"pdf", "FOLDER", "-o", "OUT.PDF"}, {}, 1, "nytax89: FOLDER: not a regular file\n"},
      {{"pdf", "PIPE", "-o", "OUT.PDF"}, {}, 1, "nytax89: PIPE: not a regular file\n"},
      {{"pdf", "/dev/zero", "-o", "OUT.PDF"}, {}, 1, "nytax89: /dev/zero: not a regular file\n"},
      {{"pdf", "SMITH.LDT", "-o", "NOWHERE/OUT.PDF"},
       {},
       1,
       "nytax89: NOWHERE/OUT.PDF: No such file or directory\n"},
      {{"pdf", "SMITH.LDT", "-o", "FOLDER"}, {}, 1, "nytax89: FOLDER: Is a directory\n"},
      {{"pdf", "SMITH.LDT", "-o", "OUT.PDF"},
       {{"NYTAX89_FONT_DIR", "/nonexistent"}},
       1,
       "nytax89: /nonexistent/DejaVuSansMono.ttf: not a usable font (No such file or directory)\n"},
      {{"pdf", "SMITH.LDT", "-o", "OUT.PDF"},
       {{"SOURCE_DATE_EPOCH", "-1"}},
       1,
       "nytax89: SOURCE_DATE_EPOCH: not a number of seconds since 1970: -1\n"},
      // cairo's status, for a title it cannot take.
      {{"pdf", "SMITH.LDT", "-o", "OUT.PDF", "--title", "\xff"},
       {},
       1,
       "nytax89: OUT.PDF: input string not valid UTF-8\n"},
      {{"pdf", "SMITH.LDT", "-o", "-"},
       {},
       2,
       "nytax89: --output -: the PDF document is written to a file, not to standard output\n"},
      {{"pdf", "", "-o", "OUT.PDF"}, {}, 2, "nytax89: a file name is empty\n"},
  };
  for (const auto& c : cases) {
    const RunResult run = runProgram(folder_, c.args, c.environment);
    EXPECT_EQ(run.status, c.status) << c.args[1] << " " << c.args[3];
    EXPECT_EQ(run.err, c.err);
    EXPECT_EQ(run.out, "");
  }
  // Nothing is left of an output that failed, not even its temporary file.
  std::vector<std::string> left;
  for (const auto& entry : std::filesystem::directory_iterator(folder_)) {
    left.push_back(entry.path().filename().string());
  }
  // A directory is listed in no set order.
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, std::vector<std::string>({"FOLDER", "PIPE", "SMITH.LDT"}));
}

// Faces FreeType cannot load, or that cairo could not embed as they stand, are refused
// before any page, with the font's name.
TEST_F(PdfCommandTest, UnusableFontsAreRefusedByName) {
  const std::string regular = fontBytes(installedFace("DejaVu Sans Mono"));
  // The bold face stays good in each case of the table, so the refusal can only be for the regular
  // one.
  const std::string bold = fontBytes(installedFace("DejaVu Sans Mono:bold"));
  // The table patches fields inside this font, so the test stops here if no real font was read.
  ASSERT_GT(regular.size(), 1000u);
  // `reason` is only the start of the text in the parentheses, such as "65535 horizontal metrics
  // for ", 65535 being the 0xFFFF patched in.
  const struct {
    const char* what;
    std::string font;
    std::string reason;
  } cases[] = {
      {"head.unitsPerEm 0", withField(regular, "head", 18, 0), "broken table"},
      {"hhea.numberOfHMetrics 0xFFFF", withField(regular, "hhea", 34, 0xFFFF),
       "65535 horizontal metrics for "},
      {"a face without the peseta sign", fontBytes(installedFace("DejaVu Serif")),
       "no glyph for U+20A7"},
      {"not a font", "not a font", "unknown file format"},
  };
  const std::filesystem::path fonts = folder_ / "FONTS";
  for (const auto& c : cases) {
    std::filesystem::remove_all(fonts);
    std::filesystem::create_directory(fonts);
    std::ofstream(fonts / "DejaVuSansMono.ttf", std::ios::binary) << c.font;
    std::ofstream(fonts / "DejaVuSansMono-Bold.ttf", std::ios::binary) << bold;
    const RunResult run = runProgram(folder_, {"pdf", "SMITH.LDT", "-o", "OUT.PDF"},
                                     {{"NYTAX89_FONT_DIR", fonts.string()}});
    EXPECT_EQ(run.status, 1) << c.what;
    const std::string refusal =
        "nytax89: " + (fonts / "DejaVuSansMono.ttf").string() + ": not a usable font (" + c.reason;
    // `rfind` from position 0 matches only at the start. With the check of the ending below, the
    // rest of the reason may vary.
    EXPECT_EQ(run.err.rfind(refusal, 0), 0u) << c.what << ": " << run.err;
    EXPECT_THAT(run.err, ::testing::EndsWith(")\n")) << c.what;
  }
  // A folder named like the bold face.
  std::filesystem::remove(fonts / "DejaVuSansMono-Bold.ttf");
  // The last case left bytes that are no font under this name. With the good face back, only the
  // folder in the bold face's place can cause the refusal.
  std::ofstream(fonts / "DejaVuSansMono.ttf", std::ios::binary) << regular;
  std::filesystem::create_directory(fonts / "DejaVuSansMono-Bold.ttf");
  const RunResult folder = runProgram(folder_, {"pdf", "SMITH.LDT", "-o", "OUT.PDF"},
                                      {{"NYTAX89_FONT_DIR", fonts.string()}});
  EXPECT_EQ(folder.status, 1);
  EXPECT_EQ(folder.err, "nytax89: " + (fonts / "DejaVuSansMono-Bold.ttf").string() +
                            ": not a usable font (Is a directory)\n");
  EXPECT_FALSE(std::filesystem::exists(folder_ / "OUT.PDF"));
}

// The pages the renderer makes of the stream, counted as they end.
size_t renderedPages(const std::string& stream) {
  size_t pages = 0;
  // Counts each page and drops it, so none are kept in memory here.
  render::StreamRenderer renderer({}, [&pages](render::RenderedPage&&) { ++pages; });
  renderer.feed(stream);
  // Ends the last page, so the count is complete only after this call.
  renderer.finish();
  // A stream that gives no page still makes a document of one, as the NUL bytes below show.
  return std::max<size_t>(pages, 1);
}

// Whatever the stream, the command ends with a document of its pages, or a named
// refusal; never with a signal.
TEST_F(PdfCommandTest, AnyStreamGivesItsPages) {
  // A closing form feed opens no further page: 40,000 of them give 40,000 pages, while "X\fY"
  // gives 2 because Y follows. The raster count of 10^20 is beyond 64 bits, and the stream must
  // still come out as one page.
  const struct {
    const char* what;
    std::string stream;
    size_t pages;
    bool printable;
  } cases[] = {
      {"40,000 form feeds", std::string(40000, '\f'), 40000, false},
      {"a motion index of 1/120 inch",
       "\x1b"
       "E\x1b&k1HX\fY",
       2, true},
      {"a motion index of 37/120 inch",
       "\x1b"
       "E\x1b&k37HTEXT",
       1, true},
      {"a raster row of 1e20 bytes", "TEXT\x1b*b1e20WMORE", 1, true},
      {"a raster row of 10^20 bytes", "TEXT\x1b*b100000000000000000000WMORE", 1, true},
      {"only NUL bytes", std::string(100000, '\0'), 1, false},
  };
  for (const auto& c : cases) {
    std::ofstream(folder_ / "STREAM.LDT", std::ios::binary) << c.stream;
    const RunResult run = runProgram(folder_, {"pdf", "STREAM.LDT", "-o", "OUT.PDF"});
    EXPECT_EQ(run.status, 0) << c.what << ": " << run.err;
    // A stream without printable text is no failure: the document is written and the status is 0,
    // with a note on standard error.
    EXPECT_EQ(run.err, c.printable ? "" : "nytax89: no printable text in STREAM.LDT\n") << c.what;
    EXPECT_EQ(pdfInfo(folder_ / "OUT.PDF")["Pages"], std::to_string(c.pages)) << c.what;
  }
}

// Tens of thousands of pages, each drawn and handed to cairo as it ends.
TEST_F(PdfCommandTest, TwentyMegabytesOfRandomBytesGiveTheirPages) {
  // The standard fixes this generator's sequence, so the seed gives the same bytes on each run.
  std::mt19937 random(1989);
  std::string noise(20 << 20, '\0');
  for (char& byte : noise) byte = static_cast<char>(random());
  std::ofstream(folder_ / "NOISE.LDT", std::ios::binary) << noise;
  const RunResult run = runProgram(folder_, {"pdf", "NOISE.LDT", "-o", "OUT.PDF"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  // The expected count comes from the renderer with its default options, so this shows that the
  // command loses or adds no page, not that the renderer's own count is right.
  EXPECT_EQ(pdfInfo(folder_ / "OUT.PDF")["Pages"], std::to_string(renderedPages(noise)));
}

// In turn, a missing output, an unknown printer language and a missing stream.
TEST_F(PdfCommandTest, UsageErrorsAndHelp) {
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"pdf", "SMITH.LDT"},
        std::vector<std::string>{"pdf", "SMITH.LDT", "-o", "OUT.PDF", "--printer", "postscript"},
        std::vector<std::string>{"pdf", "-o", "OUT.PDF"}}) {
    const RunResult run = runProgram(folder_, args);
    EXPECT_EQ(run.status, 2) << args.back();
    EXPECT_EQ(run.err.rfind("nytax89: ", 0), 0u) << run.err;
  }
  const RunResult help = runProgram(folder_, {"pdf", "--help"});
  EXPECT_EQ(help.status, 0);
  for (const char* option : {"STREAM", "--output", "--title", "--printer"}) {
    EXPECT_THAT(help.out, HasSubstr(option));
  }
  EXPECT_THAT(runProgram(folder_, {"--help"}).out, HasSubstr("pdf"));
}

}  // namespace
}  // namespace nytax::testing
