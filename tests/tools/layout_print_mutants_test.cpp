// Damaged copies of every shipped layout file given to the layout printer: each one it
// prints is a source that compiles back to the damaged file's own bytes, and each one it
// refuses is named by a byte of the file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>

#include "layouts/layout_compiler.h"
#include "robustness/mutator.h"

namespace nytax::layouts {
namespace {

constexpr int MUTANTS_PER_FILE = 40;

std::string readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// The bytes the layouts are made of, for the mutator to write into them.
testing::MutationHints layoutHints() {
  testing::MutationHints hints;
  hints.tokens = {"//",
                  "//1",
                  "//4",
                  "/",
                  std::string(1, '\xDD'),
                  std::string(1, '\xDF'),
                  std::string(1, '\xE1'),
                  std::string(1, '\xE3'),
                  std::string(1, '\xE4'),
                  std::string(1, '\xF0'),
                  std::string(1, '\xF2'),
                  std::string(1, '\xFF'),
                  "\x1b&a",
                  "*"};
  return hints;
}

TEST(LayoutPrintMutants, WhatPrintsCompilesBackToTheFileAndWhatIsRefusedNamesAByte) {
  const std::filesystem::path data(NYTAX_BUILD_DATA_DIR);
  // Each form read once: the printer and the compiler ask for it at every mutant.
  const FormFinder read =
      screenFolderFinder(std::filesystem::path(NYTAX_SOURCE_DIR) / "data" / "screens");
  std::map<std::string, LayoutForm> forms;
  const FormFinder finder = [&](const std::string& form, std::string& error) {
    if (!forms.contains(form)) {
      std::optional<LayoutForm> found = read(form, error);
      if (!found) return found;
      forms[form] = *found;
    }
    return std::optional<LayoutForm>(forms.at(form));
  };
  int printed = 0;
  int refused = 0;
  uint32_t seed = 1;
  for (const auto& entry : std::filesystem::directory_iterator(data)) {
    if (entry.path().extension() != ".P89") continue;
    const std::string name = entry.path().filename().string();
    const std::string form = formOfLayoutFile(name);
    const testing::Mutator mutator(seed++, readFile(entry.path()), layoutHints());
    for (int index = 0; index < MUTANTS_PER_FILE; ++index) {
      if (!testing::mutantSelected(index)) continue;
      const testing::Mutant mutant = mutator.mutant(index);
      std::vector<Diagnostic> errors;
      const std::string source = printLayoutFile(mutant.bytes, name, form, finder, errors);
      if (!errors.empty()) {
        ++refused;
        EXPECT_EQ(source, "") << mutant.description;
        EXPECT_EQ(errors.front().message.rfind("byte ", 0), 0u)
            << mutant.description << ": " << errors.front().message;
        continue;
      }
      ++printed;
      const CompiledLayout again = compileLayoutSource(source, name + ".printed", finder);
      EXPECT_TRUE(again.errors.empty())
          << mutant.description << ": " << screens::formatDiagnostic(again.errors.front());
      EXPECT_TRUE(again.bytes == mutant.bytes) << mutant.description;
    }
  }
  if (!testing::replaying()) {
    EXPECT_GT(printed, 100) << "too few mutants print for the test to show anything";
    EXPECT_GT(refused, 100);
  }
}

}  // namespace
}  // namespace nytax::layouts
