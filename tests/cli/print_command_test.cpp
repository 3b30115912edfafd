// `print`: the sample return printed as F7 prints it into a file, to standard output, as a
// PDF document and in the LaserJet variant; the settings of "RO89.OPT" changed by the
// options and never written; forms chosen by name.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <tuple>

#include "cli/cli_fixture.h"
#include "render/pdf_poppler.h"
#include "render/stream_render.h"

namespace nytax::testing {
namespace {

std::string goldenSample() {
  return fileBytes(std::filesystem::path(NYTAX_SOURCE_DIR) / "tests/print/golden/SAMPLE.LDT");
}

class PrintCommandTest : public ::testing::Test {
 protected:
  PrintCommandTest() {
    std::filesystem::copy_file(
        std::filesystem::path(NYTAX_BUILD_DATA_DIR) / "samples" / "SAMPLE.NY9",
        folder_ / "SAMPLE.NY9");
  }
  ~PrintCommandTest() override { std::filesystem::remove_all(folder_); }

  RunResult print(std::vector<std::string> options) {
    options.insert(options.begin(), {"print", "SAMPLE.NY9"});
    return runProgram(folder_, options);
  }
  std::string written(const std::string& name) { return fileBytes(folder_ / name); }

  std::filesystem::path folder_ = makeTempFolder();
};

TEST_F(PrintCommandTest, PrintsTheBytesOfF7IntoAFile) {
  const std::string golden = goldenSample();
  ASSERT_FALSE(golden.empty());
  const RunResult run = print({"--output", "x.LDT"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  EXPECT_TRUE(written("x.LDT") == golden) << "x.LDT differs from tests/print/golden/SAMPLE.LDT";
  EXPECT_FALSE(std::filesystem::exists(folder_ / "RO89.OPT"));
}

TEST_F(PrintCommandTest, PrintsToStandardOutput) {
  const RunResult run = print({"--output", "-"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(run.out == goldenSample()) << "standard output differs from SAMPLE.LDT";
}

TEST_F(PrintCommandTest, OptionsFileSettingsAreChangedForTheRunOnly) {
  // A printer set-up text and two copies, the second undone by the command line.
  const std::string options =
      "AC:\r\nBC:\r\nCC:\r\nDY1NN1NNN1NN2Y\r\nE7777770\r\nFN\r\nG\\27 E\r\nH\r\nI\r\nJN\r\n"
      "K\r\nL\r\nM\r\nN\r\nO\r\nP\r\nS1\r\nT\r\nU\r\n";
  std::ofstream(folder_ / "RO89.OPT", std::ios::binary) << options;
  const RunResult run = print({"--output", "x.LDT", "--copies", "1"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(written("x.LDT"),
            "\x1b"
            "E\r" +
                goldenSample());
  EXPECT_EQ(written("RO89.OPT"), options);
}

TEST_F(PrintCommandTest, PageFileOfTheReturn) {
  const RunResult run = print({"--output", "pages.LDT", "--page-file", "--copies", "2"});
  EXPECT_EQ(run.status, 0) << run.err;
  const std::string pages = written("pages.LDT");
  EXPECT_EQ(pages.rfind("\\\\IT2011\r\n", 0), 0u) << "the first page's marker line";
  EXPECT_NE(pages.find("\\\\N89STMT1"), std::string::npos);
  EXPECT_EQ(pages.find('\f'), std::string::npos) << "a page file has no form feeds";
  ASSERT_EQ(print({"--output", "one.LDT", "--page-file"}).status, 0);
  EXPECT_TRUE(written("one.LDT") == pages) << "a page file holds one copy";
}

TEST_F(PrintCommandTest, NamedFormsOnly) {
  const std::string all = goldenSample();
  ASSERT_EQ(print({"-o", "main.LDT", "--form", "it201"}).status, 0);
  ASSERT_EQ(print({"-o", "two.LDT", "--form", "IT201", "ESTIMATED TAX PAYMENTS"}).status, 0);
  const std::string main = written("main.LDT");
  const std::string two = written("two.LDT");
  EXPECT_FALSE(main.empty());
  EXPECT_EQ(all.compare(0, main.size(), main), 0) << "the main form prints first";
  EXPECT_EQ(main.find("Other Supporting Detail"), std::string::npos);
  EXPECT_GT(two.size(), main.size());
  EXPECT_LT(two.size(), all.size());
  const RunResult unknown = print({"-o", "none.LDT", "--form", "IT999"});
  EXPECT_EQ(unknown.status, 2);
  EXPECT_NE(unknown.err.find("IT999"), std::string::npos) << unknown.err;
  EXPECT_FALSE(std::filesystem::exists(folder_ / "none.LDT"));
}

TEST_F(PrintCommandTest, UsageErrors) {
  EXPECT_EQ(print({"-o", "x.LDT", "--layout", "5"}).status, 2);
  EXPECT_EQ(print({"-o", "x.LDT", "--copies", "0"}).status, 2);
  EXPECT_EQ(print({}).status, 2);
  EXPECT_EQ(runProgram(folder_, {"print", "MISSING.NY9", "-o", "x.LDT"}).status, 1);
}

// The page count of the stream, as its renderer lays it out.
size_t streamPages(const std::string& stream) {
  return render::renderPrintStream(stream, render::detectStreamFormat(stream)).size();
}

TEST_F(PrintCommandTest, PdfDocumentOfTheRun) {
  const RunResult run = print({"--output", "Sample.PDF"});
  ASSERT_EQ(run.status, 0) << run.err;
  const auto info = pdfInfo(folder_ / "Sample.PDF");
  EXPECT_EQ(info.at("Pages"), std::to_string(streamPages(goldenSample())));
  EXPECT_EQ(info.at("Title"), "SAMPLE - MORGAN - NEW YORK CITY");
  const std::vector<PdfWord> words = pdfWords(folder_ / "Sample.PDF");
  const auto at = [&](const std::string& text) {
    for (const PdfWord& word : words) {
      if (word.text == text) return std::make_tuple(word.page, word.line(), word.column());
    }
    return std::make_tuple(0, 0, 0);
  };
  // Where the stream itself puts the words: its first line holding the taxpayer's name.
  const std::string golden = goldenSample();
  const size_t name = golden.find("ROBERT J");
  ASSERT_NE(name, std::string::npos);
  const size_t lineStart = golden.rfind('\n', name) + 1;
  const int line = static_cast<int>(std::count(golden.begin(), golden.begin() + name, '\n')) + 1;
  EXPECT_EQ(at("ROBERT"), std::make_tuple(1, line, static_cast<int>(name - lineStart) + 1));

  // A clean document: the poppler tools and qpdf find nothing to say about it, and its fonts
  // are embedded subsets with Unicode maps.
  const std::string pdf = quotedPath(folder_ / "Sample.PDF");
  EXPECT_EQ(commandErrors("pdftotext " + pdf + " -"), "");
  EXPECT_EQ(commandErrors("pdftoppm -r 36 " + pdf + " " + quotedPath(folder_ / "page")), "");
  EXPECT_EQ(std::system(("qpdf --check " + pdf + " >/dev/null 2>&1").c_str()), 0);
  const std::vector<PdfFont> fonts = pdfFonts(folder_ / "Sample.PDF");
  ASSERT_FALSE(fonts.empty());
  for (const PdfFont& font : fonts) {
    EXPECT_TRUE(font.embedded && font.subset && font.unicodeMap) << font.name;
  }
}

// Several returns print one after the other into the one output; a return that cannot be
// read is reported and left out, and when none prints no output is written.
TEST_F(PrintCommandTest, SeveralReturnsPrintIntoOneOutput) {
  std::filesystem::copy_file(folder_ / "SAMPLE.NY9", folder_ / "OTHER.NY9");
  std::ofstream(folder_ / "CUT.NY9", std::ios::binary) << written("SAMPLE.NY9").substr(0, 40);
  const std::string golden = goldenSample();

  RunResult run = runProgram(folder_, {"print", "SAMPLE.NY9", "CUT.NY9", "OTHER.NY9", "-o", "-"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "nytax89: CUT.NY9: Error loading tax return\n");
  EXPECT_TRUE(run.out == golden + golden) << "not the two prints one after the other";

  run = runProgram(folder_, {"print", "SAMPLE.NY9", "OTHER.NY9", "-o", "Both.pdf"});
  ASSERT_EQ(run.status, 0) << run.err;
  const auto info = pdfInfo(folder_ / "Both.pdf");
  EXPECT_EQ(info.at("Pages"), std::to_string(2 * streamPages(golden)));
  EXPECT_EQ(info.at("Title"), "SAMPLE, OTHER");

  run = runProgram(folder_, {"print", "SAMPLE.NY9", "OTHER.NY9", "--form", "NOPE", "-o", "x.LDT"});
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.err,
            "nytax89: --form NOPE: no form of the catalogue has this file name or title\n");

  run = runProgram(folder_, {"print", "CUT.NY9", "MISSING.NY9", "-o", "none.LDT"});
  EXPECT_EQ(run.status, 1);
  EXPECT_FALSE(std::filesystem::exists(folder_ / "none.LDT"));
}

// Every word of the document at its page, line and column.
std::set<std::tuple<int, int, int, std::string>> placedWords(const std::filesystem::path& pdf) {
  std::set<std::tuple<int, int, int, std::string>> placed;
  for (const PdfWord& word : pdfWords(pdf)) {
    placed.insert({word.page, word.line(), word.column(), word.text});
  }
  return placed;
}

// The LaserJet layouts place every text where the line-composed ones do, so the two runs
// show the same page.
TEST_F(PrintCommandTest, LaserJetVariantPrintsEveryTextWhereVariantOneDoes) {
  const std::vector<std::string> laserJet = {"--layout",       "4", "--support-layout", "3",
                                             "--printer-type", "5"};
  auto withOutput = [&](const std::string& output) {
    std::vector<std::string> options = {"-o", output};
    options.insert(options.end(), laserJet.begin(), laserJet.end());
    return options;
  };
  ASSERT_EQ(print({"-o", "one.pdf"}).status, 0);
  ASSERT_EQ(print(withOutput("four.pdf")).status, 0);
  ASSERT_EQ(print(withOutput("four.LDT")).status, 0);
  EXPECT_EQ(written("four.LDT").rfind("\x1b&l6d3e66p66f0L", 0), 0u) << "a PCL stream";
  const auto one = placedWords(folder_ / "one.pdf");
  EXPECT_GT(one.size(), 1000u);
  EXPECT_EQ(placedWords(folder_ / "four.pdf"), one);
}

}  // namespace
}  // namespace nytax::testing
