// `print`: the sample return printed as F7 prints it into a file, to standard output, as a
// PDF document and in the LaserJet variant; the settings of "RO89.OPT" changed by the
// options and never written; forms chosen by name.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <set>
#include <thread>
#include <tuple>

#include "cli/cli_fixture.h"
#include "render/pdf_poppler.h"
#include "render/stream_render.h"

namespace nytax::testing {
namespace {

// The reference print comes from the source tree, not from the build folder, so a build does not
// change what the tests compare with.
std::string goldenSample() {
  return fileBytes(std::filesystem::path(NYTAX_SOURCE_DIR) / "tests/print/golden/SAMPLE.LDT");
}

// Googletest makes a new fixture object for each test, so each one starts with a fresh folder that
// holds just the sample return, and the destructor removes it with whatever the test left there.
class PrintCommandTest : public ::testing::Test {
 protected:
  PrintCommandTest() {
    std::filesystem::copy_file(
        std::filesystem::path(NYTAX_BUILD_DATA_DIR) / "samples" / "SAMPLE.NY9",
        folder_ / "SAMPLE.NY9");
  }
  ~PrintCommandTest() override { std::filesystem::remove_all(folder_); }

  // Puts the command and the sample's name in front of the options: {"--output", "-"} becomes
  // `print SAMPLE.NY9 --output -`. Tests with other returns call runProgram themselves.
  RunResult print(std::vector<std::string> options) {
    options.insert(options.begin(), {"print", "SAMPLE.NY9"});
    return runProgram(folder_, options);
  }
  std::string written(const std::string& name) { return fileBytes(folder_ / name); }

  // Members are initialised before the constructor's body runs, so the folder exists when the
  // sample is copied into it.
  std::filesystem::path folder_ = makeTempFolder();
};

TEST_F(PrintCommandTest, PrintsTheBytesOfF7IntoAFile) {
  const std::string golden = goldenSample();
  // Without this check an empty reference would match an empty print.
  ASSERT_FALSE(golden.empty());
  const RunResult run = print({"--output", "x.LDT"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  // Compared inside EXPECT_TRUE so that a difference prints the short message and not two whole
  // print streams.
  EXPECT_TRUE(written("x.LDT") == golden) << "x.LDT differs from tests/print/golden/SAMPLE.LDT";
  // A run in a folder without an options file must not create one.
  EXPECT_FALSE(std::filesystem::exists(folder_ / "RO89.OPT"));
}

TEST_F(PrintCommandTest, PrintsToStandardOutput) {
  const RunResult run = print({"--output", "-"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(run.out == goldenSample()) << "standard output differs from SAMPLE.LDT";
}

// In the D line the twelfth character is the number of copies, here 2. With `--copies 1` the print
// must equal the single-copy reference, while the set-up text of the G line still applies.
TEST_F(PrintCommandTest, OptionsFileSettingsAreChangedForTheRunOnly) {
  // A printer set-up text and two copies, the second undone by the command line.
  const std::string options =
      "AC:\r\nBC:\r\nCC:\r\nDY1NN1NNN1NN2Y\r\nE7777770\r\nFN\r\nG\\27 E\r\nH\r\nI\r\nJN\r\n"
      "K\r\nL\r\nM\r\nN\r\nO\r\nP\r\nS1\r\nT\r\nU\r\n";
  // The temporary stream is closed at the end of this statement, so the file is complete before
  // the program starts.
  std::ofstream(folder_ / "RO89.OPT", std::ios::binary) << options;
  const RunResult run = print({"--output", "x.LDT", "--copies", "1"});
  EXPECT_EQ(run.status, 0) << run.err;
  // The G line's `\27 E` is sent as the character 27 and an E, without the blank, and a carriage
  // return ends it. The literal is split because "\x1bE" would be read as one hexadecimal escape,
  // E being a hexadecimal digit.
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
  // With position 0, rfind tries the start of the text alone, so a result of 0 means that the text
  // begins with the marker.
  EXPECT_EQ(pages.rfind("\\\\IT2011\r\n", 0), 0u) << "the first page's marker line";
  EXPECT_NE(pages.find("\\\\N89STMT1"), std::string::npos);
  EXPECT_EQ(pages.find('\f'), std::string::npos) << "a page file has no form feeds";
  // The first run asked for two copies and this one for none in particular; equal files show that
  // the number has no effect on a page file.
  ASSERT_EQ(print({"--output", "one.LDT", "--page-file"}).status, 0);
  EXPECT_TRUE(written("one.LDT") == pages) << "a page file holds one copy";
}

TEST_F(PrintCommandTest, NamedFormsOnly) {
  const std::string all = goldenSample();
  // The name is given in small letters here and in capitals below, and both are accepted. The
  // second run also picks a form by its title and passes two values to one --form.
  ASSERT_EQ(print({"-o", "main.LDT", "--form", "it201"}).status, 0);
  ASSERT_EQ(print({"-o", "two.LDT", "--form", "IT201", "ESTIMATED TAX PAYMENTS"}).status, 0);
  const std::string main = written("main.LDT");
  const std::string two = written("two.LDT");
  EXPECT_FALSE(main.empty());
  // The print of the main form alone must be the beginning of the full print, byte for byte.
  EXPECT_EQ(all.compare(0, main.size(), main), 0) << "the main form prints first";
  EXPECT_EQ(main.find("Other Supporting Detail"), std::string::npos);
  // Two forms must give more than the main form and less than the whole return, which shows that
  // the second one was found and the rest left out.
  EXPECT_GT(two.size(), main.size());
  EXPECT_LT(two.size(), all.size());
  // A name that no form has is a usage error with status 2, and no output file is made.
  const RunResult unknown = print({"-o", "none.LDT", "--form", "IT999"});
  EXPECT_EQ(unknown.status, 2);
  EXPECT_NE(unknown.err.find("IT999"), std::string::npos) << unknown.err;
  EXPECT_FALSE(std::filesystem::exists(folder_ / "none.LDT"));
}

// Status 2 marks a command line that is wrong in itself: a layout above 4, no copies at all, or no
// output named. A return that does not exist is a failure of the run and gives 1.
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
  // The file name's ending selects the PDF document, in capitals here and in small letters in
  // other tests.
  const RunResult run = print({"--output", "Sample.PDF"});
  ASSERT_EQ(run.status, 0) << run.err;
  const auto info = pdfInfo(folder_ / "Sample.PDF");
  EXPECT_EQ(info.at("Pages"), std::to_string(streamPages(goldenSample())));
  EXPECT_EQ(info.at("Title"), "SAMPLE - MORGAN - NEW YORK CITY");
  const std::vector<PdfWord> words = pdfWords(folder_ / "Sample.PDF");
  // Gives the first word with this text. A word that is not found gives page 0, which cannot equal
  // an expected place, as pages, lines and columns count from 1.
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
  // If no newline comes before the name, rfind gives npos, and adding 1 wraps it to 0, the start
  // of the stream.
  const size_t lineStart = golden.rfind('\n', name) + 1;
  const int line = static_cast<int>(std::count(golden.begin(), golden.begin() + name, '\n')) + 1;
  EXPECT_EQ(at("ROBERT"), std::make_tuple(1, line, static_cast<int>(name - lineStart) + 1));

  // A clean document: the poppler tools and qpdf find nothing to say about it, and its fonts
  // are embedded subsets with Unicode maps.
  const std::string pdf = quotedPath(folder_ / "Sample.PDF");
  EXPECT_EQ(commandErrors("pdftotext " + pdf + " -"), "");
  // The low resolution of 36 dots per inch keeps the drawing of all pages quick; the test looks at
  // the messages, not at the images.
  EXPECT_EQ(commandErrors("pdftoppm -r 36 " + pdf + " " + quotedPath(folder_ / "page")), "");
  // Here the exit status is the check, so the tool's output is thrown away.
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
  // The first 40 bytes are too few for a return, and the message must name that same offset.
  std::ofstream(folder_ / "CUT.NY9", std::ios::binary) << written("SAMPLE.NY9").substr(0, 40);
  const std::string golden = goldenSample();

  // The damaged return stands between two good ones, so the run must go on after it. The status is
  // still 1 although both prints are complete.
  RunResult run = runProgram(folder_, {"print", "SAMPLE.NY9", "CUT.NY9", "OTHER.NY9", "-o", "-"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "nytax89: CUT.NY9: Error loading tax return: cut short at byte 40\n");
  EXPECT_TRUE(run.out == golden + golden) << "not the two prints one after the other";

  run = runProgram(folder_, {"print", "SAMPLE.NY9", "OTHER.NY9", "-o", "Both.pdf"});
  ASSERT_EQ(run.status, 0) << run.err;
  const auto info = pdfInfo(folder_ / "Both.pdf");
  EXPECT_EQ(info.at("Pages"), std::to_string(2 * streamPages(golden)));
  // With several returns the title lists their file names. With one return it also holds the
  // description.
  EXPECT_EQ(info.at("Title"), "SAMPLE, OTHER");

  run = runProgram(folder_, {"print", "SAMPLE.NY9", "OTHER.NY9", "--form", "NOPE", "-o", "x.LDT"});
  EXPECT_EQ(run.status, 2);
  // The whole error text is compared, so the unknown form must be reported once and not again for
  // each of the two returns.
  EXPECT_EQ(run.err,
            "nytax89: --form NOPE: no form of the catalogue has this file name or title\n");

  // Neither return can be read, so there is nothing to print and the output must not appear, not
  // even as an empty file.
  run = runProgram(folder_, {"print", "CUT.NY9", "MISSING.NY9", "-o", "none.LDT"});
  EXPECT_EQ(run.status, 1);
  EXPECT_FALSE(std::filesystem::exists(folder_ / "none.LDT"));
}

// Every word of the document at its page, line and column.
std::set<std::tuple<int, int, int, std::string>> placedWords(const std::filesystem::path& pdf) {
  // As a set, the result does not depend on the order in which the document draws its words, and a
  // word drawn twice at the same place counts once.
  std::set<std::tuple<int, int, int, std::string>> placed;
  for (const PdfWord& word : pdfWords(pdf)) {
    placed.insert({word.page, word.line(), word.column(), word.text});
  }
  return placed;
}

// The LaserJet layouts place every text where the line-composed ones do, so the two runs
// show the same page.
TEST_F(PrintCommandTest, LaserJetVariantPrintsEveryTextWhereVariantOneDoes) {
  // The main form takes layout 4, the supporting forms layout 3, and the printer type is 5. The
  // same options go to the PDF and the stream run, so the stream's beginning tells which variant
  // the PDF was made from.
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
  // This shows that the options took effect. Otherwise the comparison below could pass by setting
  // two prints of variant one side by side.
  EXPECT_EQ(written("four.LDT").rfind("\x1b&l6d3e66p66f0L", 0), 0u) << "a PCL stream";
  const auto one = placedWords(folder_ / "one.pdf");
  // Two empty sets would be equal too, so the document must first prove to hold a real amount of
  // text.
  EXPECT_GT(one.size(), 1000u);
  EXPECT_EQ(placedWords(folder_ / "four.pdf"), one);
}

}  // namespace
}  // namespace nytax::testing

namespace nytax::testing {
namespace {

// Outputs that would destroy a file are refused before any work, leaving the file as it
// was; a device is written in place and stays the device it is.
TEST_F(PrintCommandTest, OutputsThatWouldDestroyAFileAreRefused) {
  const std::string sample = written("SAMPLE.NY9");
  const std::string options =
      "AC:\r\nBC:\r\nCC:\r\nDY1NN1 N 1NN1Y\r\nE7777770\r\nFN\r\nG\r\nH\r\nI\r\nJN\r\n"
      "K\r\nL\r\nM\r\nN\r\nO\r\nP\r\nS1\r\nT\r\nU\r\n";
  std::ofstream(folder_ / "RO89.OPT", std::ios::binary) << options;
  // A hard link is the same file under another name. Its ending would be allowed for an output, so
  // the command has to compare the files themselves to see that it is its own input.
  std::filesystem::create_hard_link(folder_ / "SAMPLE.NY9", folder_ / "copy.ldt");
  std::filesystem::create_directory(folder_ / "FOLDER");
  const std::string ownKind = ": a file of the program's own kind is never written as an output\n";
  // The first four names are refused for their endings or for being the options file. HPIT201.P89
  // and sample.bak do not exist, which shows that the name alone decides. Linux's /dev/full can be
  // opened but fails each write for lack of space, so that case tests a failure while writing.
  const struct {
    const char* output;
    std::string err;
  } cases[] = {
      {"SAMPLE.NY9", std::string("nytax89: SAMPLE.NY9") + ownKind},
      {"sample.bak", std::string("nytax89: sample.bak") + ownKind},
      {"RO89.OPT", std::string("nytax89: RO89.OPT") + ownKind},
      {"HPIT201.P89", std::string("nytax89: HPIT201.P89") + ownKind},
      {"copy.ldt", "nytax89: copy.ldt: is one of the command's inputs\n"},
      {"FOLDER", "nytax89: FOLDER: Is a directory\n"},
      {"/dev/full", "nytax89: /dev/full: No space left on device\n"},
  };
  for (const auto& c : cases) {
    const RunResult run = print({"--output", c.output});
    EXPECT_EQ(run.status, 1) << c.output;
    EXPECT_EQ(run.err, c.err) << c.output;
  }
  EXPECT_TRUE(written("SAMPLE.NY9") == sample) << "the return is untouched";
  EXPECT_EQ(written("RO89.OPT"), options);
  // A refused name must not have been created either, not even for a moment's test of whether it
  // can be written.
  EXPECT_FALSE(std::filesystem::exists(folder_ / "HPIT201.P89"));
  EXPECT_FALSE(std::filesystem::exists(folder_ / "sample.bak"));
  EXPECT_TRUE(std::filesystem::is_directory(folder_ / "FOLDER"));

  const RunResult null = print({"--output", "/dev/null"});
  EXPECT_EQ(null.status, 0) << null.err;
  // Had the command put a finished temporary file in the device's place, the name would now be a
  // regular file.
  EXPECT_TRUE(std::filesystem::is_character_file("/dev/null"));
  EXPECT_TRUE(std::filesystem::is_character_file("/dev/full"));
}

// An options file without print settings, or with invalid ones: each takes its default for
// the run, a warning names its line, and the file is not written.
TEST_F(PrintCommandTest, PrintSettingsMissingOrInvalidInTheOptionsFileTakeTheirDefaults) {
  const std::string golden = goldenSample();
  // In the first case the D line is missing, yet no warning speaks of its position 12, because
  // `--copies 1` supplies that setting. In the second the printer type 9, the layout 7, the code
  // 999 and the offset "abc" are out of range. H stands before G in that file, but the warnings
  // come in the order S, D, G, H.
  const struct {
    std::string options;
    std::vector<std::string> extra;
    std::string err;
  } cases[] = {
      {"",
       {"--copies", "1"},
       "nytax89: RO89.OPT line S (printer type) is missing: 1 is used for this run\n"
       "nytax89: RO89.OPT line D position 2 (layout for the main form) is missing: 1 is used "
       "for this run\n"
       "nytax89: RO89.OPT line D position 5 (layout for the supporting forms) is missing: 1 is "
       "used for this run\n"
       "nytax89: RO89.OPT line D position 7 (underline with emphasis codes) is missing: N is "
       "used for this run\n"
       "nytax89: RO89.OPT line D position 11 (build a page file) is missing: N is used for this "
       "run\n"
       "nytax89: RO89.OPT line D position 13 (copies of each form together) is missing: Y is "
       "used for this run\n"},
      {"FN\r\nS9\r\nDY7NN1 N 1NN1Y\r\nHabc\r\nG\\999 X\r\n",
       {},
       "nytax89: RO89.OPT line S (printer type) is not 1 to 7: 1 is used for this run\n"
       "nytax89: RO89.OPT line D position 2 (layout for the main form) is not 1 to 4: 1 is used "
       "for this run\n"
       "nytax89: RO89.OPT line G (printer setup codes) is not codes \\0 to \\255: none is used "
       "for this run\n"
       "nytax89: RO89.OPT line H (column offset) is not -99 to 999: none is used for this "
       "run\n"},
  };
  for (const auto& c : cases) {
    std::ofstream(folder_ / "RO89.OPT", std::ios::binary) << c.options;
    std::vector<std::string> options = {"--output", "x.LDT"};
    options.insert(options.end(), c.extra.begin(), c.extra.end());
    const RunResult run = print(options);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, c.err);
    // A setting that is absent must not get into a message as a zero character.
    EXPECT_EQ(run.err.find('\0'), std::string::npos);
    EXPECT_TRUE(written("x.LDT") == golden) << "not the print of the default settings";
    // The faulty file stays as it is: the defaults serve the run and are not written back.
    EXPECT_EQ(written("RO89.OPT"), c.options);
  }
}

// A layout that is damaged, missing its section or no file at all is told, the run ends
// with status 1, and what did print is written; when nothing printed nothing is.
TEST_F(PrintCommandTest, LayoutsThatCannotPrintEndTheRunWithAFailure) {
  // Each case puts something else in the place of the main form's layout. A FIFO without a writer
  // would block a plain open for reading, and /dev/zero never ends, so the program must find out
  // the kind of file before it reads.
  const struct {
    const char* what;
    std::function<void(const std::filesystem::path&)> make;
    std::string err;
  } cases[] = {
      {"empty", [](const std::filesystem::path& p) { std::ofstream(p, std::ios::binary).flush(); },
       "nytax89: SAMPLE.NY9: Print layout IT201.P89 for IT-201 RESIDENT RETURN: empty\n"},
      {"no section",
       [](const std::filesystem::path& p) { std::ofstream(p, std::ios::binary) << "//2X"; },
       "nytax89: SAMPLE.NY9: Print layout IT201.P89 has no section 1 for IT-201 RESIDENT "
       "RETURN\n"},
      {"damaged",
       [](const std::filesystem::path& p) {
         // The section mark is there, but the byte 228 after it opens a command and the file stops
         // before the rest of it.
         std::ofstream(p, std::ios::binary) << "//1" << static_cast<char>(228);
       },
       "nytax89: SAMPLE.NY9: Print layout IT201.P89 for IT-201 RESIDENT RETURN: damaged, it "
       "ends inside a command\n"},
      {"a FIFO", [](const std::filesystem::path& p) { ::mkfifo(p.c_str(), 0600); },
       "nytax89: SAMPLE.NY9: Print layout IT201.P89 for IT-201 RESIDENT RETURN: not a regular "
       "file\n"},
      {"/dev/zero",
       [](const std::filesystem::path& p) { std::filesystem::create_symlink("/dev/zero", p); },
       "nytax89: SAMPLE.NY9: Print layout IT201.P89 for IT-201 RESIDENT RETURN: not a regular "
       "file\n"},
      {"a folder", [](const std::filesystem::path& p) { std::filesystem::create_directory(p); },
       "nytax89: SAMPLE.NY9: Print layout IT201.P89 for IT-201 RESIDENT RETURN: not a regular "
       "file\n"},
  };
  // A layout in the return's folder is used instead of the shipped one, so the cases can replace
  // it without touching the build's data.
  const std::filesystem::path layout = folder_ / "IT201.P89";
  for (const auto& c : cases) {
    // The case before may have left a file, a FIFO, a link or a folder, and remove_all deals with
    // each of them. It removes the link itself and not the device it points to.
    std::filesystem::remove_all(layout);
    // The output of the case before would otherwise satisfy the checks below even if this run
    // wrote nothing.
    std::filesystem::remove(folder_ / "rest.LDT");
    c.make(layout);
    RunResult run = print({"--output", "rest.LDT"});
    EXPECT_EQ(run.status, 1) << c.what;
    EXPECT_EQ(run.err, c.err) << c.what;
    const std::string rest = written("rest.LDT");
    EXPECT_FALSE(rest.empty()) << c.what << ": the other forms print";
    // The main form's heading must not occur, so nothing of the form with the bad layout got into
    // the output.
    EXPECT_EQ(rest.find("NEW YORK STATE RESIDENT INCOME TAX RETURN"), std::string::npos) << c.what;
    // With the main form alone requested nothing is left to print, and the output file must not be
    // made.
    run = print({"--output", "main.LDT", "--form", "IT201"});
    EXPECT_EQ(run.status, 1) << c.what;
    EXPECT_EQ(run.err, c.err) << c.what;
    EXPECT_FALSE(std::filesystem::exists(folder_ / "main.LDT")) << c.what;
  }
}

TEST_F(PrintCommandTest, AFormTheReturnLacksIsAFailure) {
  // IT203 is a form of the catalogue that this return does not hold, so the status is 1. A name
  // the catalogue does not know gives 2.
  RunResult run = print({"--output", "none.LDT", "--form", "IT203"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "nytax89: SAMPLE.NY9: --form IT203: the return has no such form\n");
  EXPECT_FALSE(std::filesystem::exists(folder_ / "none.LDT"));
  run = print({"--output", "main.LDT", "--form", "IT203", "IT201"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "nytax89: SAMPLE.NY9: --form IT203: the return has no such form\n");
  EXPECT_FALSE(written("main.LDT").empty()) << "the form it has prints";
}

}  // namespace
}  // namespace nytax::testing

namespace nytax::testing {
namespace {

// The program started in `folder` with the arguments and TMPDIR; its process id.
pid_t startProgram(const std::filesystem::path& folder, const std::vector<std::string>& args,
                   const std::filesystem::path& temporary) {
  // The parent returns here with the child's id, or with -1 if the fork failed, which the caller's
  // check catches. The exec below keeps the process id, so a signal sent to it reaches the program
  // directly and not a shell around it.
  const pid_t child = ::fork();
  if (child != 0) return child;
  // _exit leaves the child without running the exit handlers or flushing the buffers it copied
  // from the test process, which would otherwise print the test's output twice.
  if (::chdir(folder.c_str()) != 0) _exit(127);
  ::setenv("NYTAX89_DATA", NYTAX_BUILD_DATA_DIR, 1);
  ::setenv("TMPDIR", temporary.c_str(), 1);
  const int null = ::open("/dev/null", O_RDWR);
  ::dup2(null, STDIN_FILENO);
  ::dup2(null, STDOUT_FILENO);
  ::dup2(null, STDERR_FILENO);
  std::vector<std::string> words = {NYTAX_BINARY};
  words.insert(words.end(), args.begin(), args.end());
  // The pointers refer to the strings in `words`, so that vector must not change from here on. The
  // list ends with a null pointer, as execv requires.
  std::vector<char*> argv;
  argv.reserve(words.size() + 1);
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  ::execv(NYTAX_BINARY, argv.data());
  // Reached when execv fails, since it does not return on success. A status of 127 then differs
  // from any status the signal test expects.
  _exit(127);
}

// An entry counts when the prefix stands at the very start of its name.
bool holdsNameStartingWith(const std::filesystem::path& folder, const std::string& prefix) {
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().filename().string().rfind(prefix, 0) == 0) return true;
  }
  return false;
}

// SIGTERM, SIGHUP and SIGINT while a long print or pdf run writes its output: the run ends
// with 128 + the signal, the file it would have replaced is as it was, and neither the
// temporary output nor the work file is left.
TEST_F(PrintCommandTest, ASignalDuringTheOutputLeavesNoFileBehind) {
  // A TMPDIR of its own lets the test see whether a work file stays behind, without finding those
  // of other runs. For user id 1000 the work folder is nytax89-1000 in it.
  const std::filesystem::path temporary = makeTempFolder();
  const std::filesystem::path workFolder = temporary / ("nytax89-" + std::to_string(::getuid()));
  // Runs long enough to be caught at work: many returns, a long stream.
  std::vector<std::string> printArgs = {"print"};
  for (int i = 0; i < 400; ++i) printArgs.push_back("SAMPLE.NY9");
  printArgs.insert(printArgs.end(), {"--output", "OUT.PDF"});
  std::string bigStream;
  for (int i = 0; i < 300; ++i) bigStream += goldenSample();
  std::ofstream(folder_ / "BIG.LDT", std::ios::binary) << bigStream;
  const struct {
    std::vector<std::string> args;
    const char* output;
  } runs[] = {
      {printArgs, "OUT.PDF"},
      {{"pdf", "BIG.LDT", "--output", "OUT.PDF"}, "OUT.PDF"},
  };
  for (const auto& run : runs) {
    for (int signal : {SIGTERM, SIGHUP, SIGINT}) {
      // Each turn starts with this known content, so a file that the run replaced or shortened is
      // noticed.
      std::ofstream(folder_ / run.output, std::ios::binary) << "EARLIER";
      const pid_t child = startProgram(folder_, run.args, temporary);
      ASSERT_GT(child, 0);
      // The unfinished output lies next to its target under a hidden name, for OUT.PDF one that
      // begins with ".OUT.PDF.".
      const std::string temporaryPrefix = std::string(".") + run.output + ".";
      // The signal must arrive while output is being written, so the test waits for the temporary
      // file instead of a fixed time. The limit of 20 seconds ends the wait if it never appears.
      const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
      while (!holdsNameStartingWith(folder_, temporaryPrefix) &&
             std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
      }
      // Fails both when the file never came and when the run has finished already; in either case
      // the signal would prove nothing.
      ASSERT_TRUE(holdsNameStartingWith(folder_, temporaryPrefix)) << run.args[0];
      ::kill(child, signal);
      int status = 0;
      ASSERT_EQ(::waitpid(child, &status, 0), child);
      // The program has to catch the signal, clean up and exit by itself. A process killed by the
      // signal would not count as exited.
      ASSERT_TRUE(WIFEXITED(status)) << run.args[0] << " " << signal;
      // That makes 143 for SIGTERM (15), 129 for SIGHUP (1) and 130 for SIGINT (2).
      EXPECT_EQ(WEXITSTATUS(status), 128 + signal) << run.args[0];
      EXPECT_EQ(written(run.output), "EARLIER") << run.args[0] << " " << signal;
      EXPECT_FALSE(holdsNameStartingWith(folder_, temporaryPrefix)) << run.args[0] << " " << signal;
      // The folder need not exist, but if it does no work file may be left in it.
      if (std::filesystem::exists(workFolder)) {
        EXPECT_TRUE(std::filesystem::is_empty(workFolder)) << run.args[0] << " " << signal;
      }
    }
  }
  std::filesystem::remove_all(temporary);
}

}  // namespace
}  // namespace nytax::testing
