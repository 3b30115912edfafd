// Golden print streams: every copy of the fixture returns, which together hold every form
// type, printed alone in each layout variant and into a page file; and the whole sample
// return as F7 prints it into a file.
#include "golden_print.h"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>

#include "forms/form_copies.h"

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
  char number[8];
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
        program.print.selectedByCopy.fill('N');
        program.print.selectedByCopy[copy] = 'Y';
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
