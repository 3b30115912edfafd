// Golden print streams: every copy of the fixture returns, which together hold every form
// type, printed alone in each layout variant and into a page file; and the whole sample
// return as F7 prints it into a file.
#include "golden_print.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "forms/form_copies.h"
#include "render/stream_render.h"
#include "render/stream_render_fixture.h"

namespace nytax::testing {
namespace {

struct PrintMode {
  const char* name;
  char mainFormLayout;
  char supportFormLayout;
  char printerType;
  char buildPageFile;
};

// Variant 3 is the dot-matrix direct layout of the main forms; the supporting forms have
// none and print their LaserJet layouts there, as in variant 4.
constexpr std::array<PrintMode, 5> PRINT_MODES = {{
    {"v1", '1', '1', '1', 'N'},
    {"v2", '2', '2', '1', 'N'},
    {"v3", '3', '3', '1', 'N'},
    {"v4", '4', '3', '5', 'N'},
    {"page", '1', '1', '1', 'Y'},
}};

constexpr std::array<const char*, 2> FIXTURE_RETURNS = {"RESIDENT", "NONRES"};

std::filesystem::path fixtureReturn(const char* name) {
  return std::filesystem::path(NYTAX_GOLDEN_RETURNS_DIR) / (std::string(name) + ".NY9");
}

std::string copyFileName(Program& program, int copyIndex, const PrintMode& mode) {
  const FormCopy& copy = program.copies[copyIndex];
  const char* form = program.formTypes[copy.formType].fileName;
  char number[12];
  std::snprintf(number, sizeof number, "%02d", copyIndex);
  return std::string(number) + "-" + form + "-" + mode.name + ".LDT";
}

TEST(GoldenPrintTest, FixtureReturnsHoldEveryFormType) {
  std::set<int> formTypes;
  for (const char* name : FIXTURE_RETURNS) {
    ShippedReturn shipped(fixtureReturn(name));
    Program& program = shipped.program();
    for (int i = 0; i <= program.copies.lastCopyIndex; ++i) {
      formTypes.insert(program.copies[i].formType);
    }
  }
  EXPECT_EQ(formTypes, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}));
}

TEST(GoldenPrintTest, EveryCopyInEveryVariant) {
  for (const char* name : FIXTURE_RETURNS) {
    ShippedReturn shipped(fixtureReturn(name));
    Program& program = shipped.program();
    for (const PrintMode& mode : PRINT_MODES) {
      shipped.printFlag(MAIN_FORM_LAYOUT) = mode.mainFormLayout;
      shipped.printFlag(SUPPORT_FORM_LAYOUT) = mode.supportFormLayout;
      shipped.printFlag(BUILD_PAGE_FILE) = mode.buildPageFile;
      shipped.setPrinterType(mode.printerType);
      for (int copy = 0; copy <= program.copies.lastCopyIndex; ++copy) {
        program.run.selectedByCopy.fill('N');
        program.run.selectedByCopy[copy] = 'Y';
        const std::string stream = shipped.printRun();
        EXPECT_FALSE(stream.empty()) << name << " copy " << copy << " " << mode.name;
        EXPECT_TRUE(shipped.reports().empty())
            << name << " copy " << copy << " " << mode.name << ": " << shipped.reports().front();
        expectGolden(stream, std::filesystem::path(name) / copyFileName(program, copy, mode));
      }
    }
  }
}

// The bytes F7 writes into SAMPLE.LDT with the settings a new user starts with; the
// `print` command must give the same.
TEST(GoldenPrintTest, WholeSampleReturn) {
  ShippedReturn shipped(std::filesystem::path(NYTAX_BUILD_DATA_DIR) / "samples" / "SAMPLE.NY9");
  selectAllCopies(shipped.program());
  expectGolden(shipped.printRun(), "SAMPLE.LDT");
  EXPECT_TRUE(shipped.reports().empty()) << shipped.reports().front();
}

}  // namespace
}  // namespace nytax::testing

namespace nytax::testing {
namespace {

template <size_t N>
void setOption(std::array<char, N>& option, const char* text) {
  option.fill('\0');
  std::memcpy(option.data(), text, std::min(std::strlen(text), N - 1));
}

// The lines of the last page the stream prints, as the paper shows them.
std::vector<std::string> lastPageLines(const std::string& stream) {
  const auto pages = render::renderPrintStream(stream, render::detectStreamFormat(stream));
  if (pages.empty()) return {};
  std::vector<std::string> lines = pageLines(pages.back());
  for (std::string& line : lines) line.erase(line.find_last_not_of(' ') + 1);
  return lines;
}

// A line holding each text from its column (1-based), blank between them.
std::string placed(std::initializer_list<std::pair<size_t, std::string>> texts) {
  std::string line;
  for (const auto& [column, text] : texts) {
    line.resize(column - 1, ' ');
    line += text;
  }
  return line;
}

bool holdsLine(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// The sample printed with the preparer's details of the setup page: on the last page of
// IT-201 the details stand in their places in every layout variant, the form's own lines
// around them on blank paper; the self-employed mark and the firm's name follow the
// preparer flag.
TEST(SignatureBlockTest, ThePreparersDetailsPrintInEveryVariant) {
  ShippedReturn shipped(std::filesystem::path(NYTAX_BUILD_DATA_DIR) / "samples" / "SAMPLE.NY9");
  Options& options = shipped.program().options;
  setOption(options.preparerK, "12-3456789");
  setOption(options.preparerL, "JANE Q PREPARER");
  setOption(options.preparerM, "100 STATE STREET");
  setOption(options.preparerN, "ALBANY");
  setOption(options.preparerO, "12207");
  setOption(options.preparerP, "123-45-6780");
  setOption(options.preparerT, "NY");
  setOption(options.preparerU, "SMITH TAX SERVICE");
  for (const PrintMode& mode : PRINT_MODES) {
    shipped.printFlag(MAIN_FORM_LAYOUT) = mode.mainFormLayout;
    shipped.printFlag(BUILD_PAGE_FILE) = mode.buildPageFile;
    shipped.setPrinterType(mode.printerType);
    shipped.program().run.selectedByCopy.fill('N');
    shipped.program().run.selectedByCopy[0] = 'Y';
    const bool blankPaper = mode.mainFormLayout != '2' && mode.buildPageFile != 'Y';
    for (const char flag : {'Y', 'N'}) {
      options.preparerFlag = flag;
      const std::vector<std::string> lines = lastPageLines(shipped.printRun());
      const std::string where = std::string(mode.name) + " flag " + flag;
      const char* firm = flag == 'Y' ? "JANE Q PREPARER" : "SMITH TAX SERVICE";
      const char mark = flag == 'Y' ? 'X' : ' ';
      if (blankPaper) {
        EXPECT_TRUE(holdsLine(lines, "  Your occupation ENGINEER")) << where;
        EXPECT_TRUE(holdsLine(lines, std::string("  Check if self-employed [") + mark +
                                         "]    Preparer's social security no. 123-45-6780"))
            << where;
        EXPECT_TRUE(
            holdsLine(lines, std::string("  Firm's name (or yours, if self-employed) ") + firm))
            << where;
        EXPECT_TRUE(holdsLine(lines, "  Address  100 STATE STREET")) << where;
        EXPECT_TRUE(holdsLine(lines, "  City ALBANY                State NY   ZIP code 12207"))
            << where;
        EXPECT_TRUE(holdsLine(lines, "  Employer identification number  12-3456789")) << where;
      } else {
        // The preprinted form: the values alone, at the same places.
        EXPECT_TRUE(holdsLine(lines, placed({{19, "ENGINEER"}}))) << where;
        EXPECT_TRUE(holdsLine(lines, placed({{27, std::string(1, mark)}, {64, "123-45-6780"}})))
            << where;
        EXPECT_TRUE(holdsLine(lines, placed({{44, firm}}))) << where;
        EXPECT_TRUE(holdsLine(lines, placed({{12, "100 STATE STREET"}}))) << where;
        EXPECT_TRUE(holdsLine(lines, placed({{8, "ALBANY"}, {36, "NY"}, {50, "12207"}}))) << where;
        EXPECT_TRUE(holdsLine(lines, placed({{35, "12-3456789"}}))) << where;
      }
    }
  }
}

// Without preparer's details the block prints its captions and lines only, to be filled
// in and signed by hand.
TEST(SignatureBlockTest, WithoutPreparersDetailsTheLinesStayBlank) {
  ShippedReturn shipped(std::filesystem::path(NYTAX_BUILD_DATA_DIR) / "samples" / "SAMPLE.NY9");
  shipped.program().run.selectedByCopy.fill('N');
  shipped.program().run.selectedByCopy[0] = 'Y';
  const std::vector<std::string> lines = lastPageLines(shipped.printRun());
  for (const char* line :
       {"  Your signature  _________________________________  Date __________",
        "  Spouse's signature  _____________________________  Date __________",
        "  Spouse's occupation _______________",
        "  Preparer's signature  ___________________________  Date __________",
        "  Check if self-employed [ ]    Preparer's social security no.",
        "  Firm's name (or yours, if self-employed)", "  Address",
        "  City                       State      ZIP code", "  Employer identification number"}) {
    EXPECT_TRUE(holdsLine(lines, line)) << line;
  }
}

}  // namespace
}  // namespace nytax::testing
