// The shipped print layouts: each compiles from its source to the file the build installs,
// prints back to a source of the same bytes, names only rows its form has, and its plain
// layout prints every labelled line of the form on blank paper.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "layouts/layout_compiler.h"

namespace nytax::layouts {
namespace {

const std::filesystem::path kSources = std::filesystem::path(NYTAX_SOURCE_DIR) / "data";

std::string readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

std::string errorsOf(const std::vector<Diagnostic>& errors) {
  std::string out;
  for (const Diagnostic& d : errors) out += screens::formatDiagnostic(d) + "\n";
  return out;
}

// The forms with a layout on blank paper and the preprinted form, and a LaserJet layout.
const std::set<std::string> kPrintedForms = {"IT201", "IT203", "I201A", "IT220", "IT214", "NY203",
                                             "Y203",  "I112R", "I2105", "I203A", "I203B"};
const std::set<std::string> kMainForms = {"IT201", "IT203"};

// The sections each layout file is to have, by its name.
std::string expectedSections(const std::string& name) {
  if (name == "ESTPY") return "1";
  if (name.starts_with("DOT")) return "3";
  if (name.starts_with("HP")) return "4";
  return "12";
}

std::set<std::string> shippedNames() {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(kSources / "layouts")) {
    names.insert(entry.path().stem().string());
  }
  return names;
}

TEST(ShippedLayouts, EveryFormHasItsPlainLaserAndMainFormDotMatrixLayouts) {
  std::set<std::string> expected = {"ESTPY"};
  for (const std::string& form : kPrintedForms) {
    expected.insert(form);
    expected.insert("HP" + form);
    if (kMainForms.contains(form)) expected.insert("DOT" + form);
  }
  EXPECT_EQ(shippedNames(), expected);
}

TEST(ShippedLayouts, CompileToTheBuiltFilesAndPrintBackToTheSameBytes) {
  const FormFinder finder = screenFolderFinder(kSources / "screens");
  for (const std::string& name : shippedNames()) {
    const std::string path = (kSources / "layouts" / (name + ".layout")).string();
    const CompiledLayout compiled = compileLayoutSource(readFile(path), path, finder);
    ASSERT_EQ(errorsOf(compiled.errors), "") << name;
    EXPECT_EQ(compiled.bytes, readFile(std::string(NYTAX_BUILD_DATA_DIR) + "/" + name + ".P89"))
        << name;
    std::string sections;
    for (const LayoutSection& section : compiled.source.sections) sections += section.variant;
    EXPECT_EQ(sections, expectedSections(name)) << name;
    EXPECT_EQ(compiled.source.form, formOfLayoutFile(name + ".P89")) << name;

    std::vector<Diagnostic> errors;
    const std::string printed =
        printLayoutFile(compiled.bytes, name + ".P89", compiled.source.form, finder, errors);
    ASSERT_EQ(errorsOf(errors), "") << name;
    const CompiledLayout again = compileLayoutSource(printed, name + ".printed", finder);
    ASSERT_EQ(errorsOf(again.errors), "") << name;
    EXPECT_EQ(again.bytes, compiled.bytes) << name;
  }
}

// The field rows the layout's first section prints or marks; every row must be the form's.
std::set<int> rowsOfSectionOne(const LayoutSource& source, const LayoutForm& form) {
  std::set<int> rows;
  for (const LayoutSection& section : source.sections) {
    for (const LayoutPage& page : section.pages) {
      for (const LayoutLine& line : page.lines) {
        for (const LayoutItem& item : line.items) {
          if (item.kind != ItemKind::FIELD && item.kind != ItemKind::BOX) continue;
          EXPECT_TRUE(form.rows.contains(item.number)) << source.file << ": " << item.number;
          if (section.variant == '1') rows.insert(item.number);
        }
      }
    }
  }
  return rows;
}

TEST(ShippedLayouts, BlankPaperLayoutsPrintEveryLabelledLineOfTheirForm) {
  const FormFinder finder = screenFolderFinder(kSources / "screens");
  std::set<std::string> plain = kPrintedForms;
  plain.insert("ESTPY");
  for (const std::string& name : plain) {
    const std::string path = (kSources / "layouts" / (name + ".layout")).string();
    const CompiledLayout compiled = compileLayoutSource(readFile(path), path, finder);
    ASSERT_EQ(errorsOf(compiled.errors), "") << name;
    std::string error;
    const std::optional<LayoutForm> form = finder(name, error);
    ASSERT_TRUE(form.has_value()) << error;
    const std::set<int> printed = rowsOfSectionOne(compiled.source, *form);
    for (const auto& [row, field] : form->rows) {
      if (field.label) {
        EXPECT_TRUE(printed.contains(row)) << name << " row " << row;
      }
    }
  }
}

}  // namespace
}  // namespace nytax::layouts
