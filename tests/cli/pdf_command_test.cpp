#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "cli/cli_fixture.h"
#include "print/pdf_poppler.h"
#include "print/pdf_sample_streams.h"

namespace nytax::testing {
namespace {

using ::testing::HasSubstr;

const std::vector<Placement> TWO_PAGES = {
    {1, 2, 5, "SMITH"}, {1, 3, 5, "TOTAL", Mark::UNDERLINE}, {2, 1, 10, "STATEMENT"}};

class PdfCommandTest : public ::testing::Test {
 protected:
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

TEST_F(PdfCommandTest, ReadsStandardInputAndNamesTheDocumentAfterItsStream) {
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
    EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 1) << c.command;
    EXPECT_EQ(fileBytes(folder_ / "err.txt"), c.err) << c.command;
  }
  EXPECT_TRUE(fileBytes(folder_ / "SMITH.LDT") == stream);
  EXPECT_EQ(fileBytes(folder_ / "SMITH.NY9"), "RETURN");
}

TEST_F(PdfCommandTest, ThePrinterLanguageCanBeGiven) {
  // Double strike and condensed print on a dot-matrix printer; read as PCL, ESC "G" is a
  // two-character command of no effect and the condensed code is a font shift.
  std::ofstream(folder_ / "PLAIN.LDT") << "A\x1bGB\x1bH\x0f"
                                          "CD\x12\r\n";
  ASSERT_EQ(runProgram(folder_, {"pdf", "PLAIN.LDT", "-o", "ESCP.PDF"}).status, 0);
  ASSERT_EQ(runProgram(folder_, {"pdf", "PLAIN.LDT", "-o", "PCL.PDF", "--printer", "pcl"}).status,
            0);
  const auto width = [](const std::vector<PdfWord>& words) {
    return words.empty() ? 0 : words.back().xMax - words.front().xMin;
  };
  EXPECT_NEAR(width(pdfWords(folder_ / "ESCP.PDF")), 2 * 7.2 + 2 * 4.2, 0.01);
  EXPECT_NEAR(width(pdfWords(folder_ / "PCL.PDF")), 4 * 7.2, 0.01);
  EXPECT_THAT(pdfFonts(folder_ / "ESCP.PDF"), HasSubstr("Bold"));
  EXPECT_THAT(pdfFonts(folder_ / "PCL.PDF"), ::testing::Not(HasSubstr("Bold")));
}

TEST_F(PdfCommandTest, FailuresHaveTheirStatusAndMessage) {
  std::filesystem::create_directory(folder_ / "FOLDER");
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
      {{"pdf", "FOLDER", "-o", "OUT.PDF"}, {}, 1, "nytax89: FOLDER: Is a directory\n"},
      {{"pdf", "SMITH.LDT", "-o", "NOWHERE/OUT.PDF"},
       {},
       1,
       "nytax89: NOWHERE/OUT.PDF: No such file or directory\n"},
      {{"pdf", "SMITH.LDT", "-o", "FOLDER"}, {}, 1, "nytax89: FOLDER: Is a directory\n"},
      {{"pdf", "SMITH.LDT", "-o", "OUT.PDF"},
       {{"NYTAX89_FONT_DIR", "/nonexistent"}},
       1,
       "nytax89: /nonexistent/DejaVuSansMono.ttf: No such file or directory\n"},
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
  EXPECT_FALSE(std::filesystem::exists(folder_ / "OUT.PDF"));
}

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
