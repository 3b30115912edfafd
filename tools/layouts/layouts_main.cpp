// nytax89-layouts: compiles print layout sources into the layout files the program prints
// from, checks them, and prints compiled files back as sources.
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "layouts/layout_compiler.h"
#include "platform/regular_file.h"
#include "screens/tool_files.h"

namespace {

using nytax::screens::reportDiagnostics;
using nytax::screens::writeWholeFile;

using nytax::layouts::CompiledLayout;
using nytax::layouts::Diagnostic;

constexpr int EXIT_FAULT = 1;
constexpr int EXIT_USAGE = 2;
// No source or layout comes near this size; anything larger is no layout.
constexpr uint64_t INPUT_SIZE_LIMIT = uint64_t{1} << 20;

int usage() {
  std::cerr << "usage: nytax89-layouts compile SOURCE -o FILE [--screens FOLDER]\n"
               "       nytax89-layouts check [--screens FOLDER] SOURCE...\n"
               "       nytax89-layouts print FILE [--form NAME] [--screens FOLDER]\n";
  return EXIT_USAGE;
}

// Only a regular file is read, opened without waiting: a FIFO, a device or a folder named
// as an input is refused at once, never read for ever.
bool readInput(const std::string& path, std::string& contents) {
  nytax::platform::RegularFile file;
  if (nytax::platform::readRegularFile(path, INPUT_SIZE_LIMIT, file, contents)) return true;
  std::cerr << path << ": " << nytax::platform::describeRegularFileFault(file, INPUT_SIZE_LIMIT)
            << "\n";
  return false;
}

// Without --screens, the forms' screen sources are in "screens" beside the layouts' folder,
// as in the source tree.
std::filesystem::path screensBeside(const std::string& source) {
  // The path is made absolute first, because a bare file name has no parent folder to climb from.
  // /src/layouts/a.txt leads to /src/screens.
  return std::filesystem::absolute(source).parent_path().parent_path() / "screens";
}

bool compileFile(const std::string& path, const std::string& screens, CompiledLayout& compiled) {
  std::string text;
  if (!readInput(path, text)) return false;
  const std::filesystem::path folder =
      screens.empty() ? screensBeside(path) : std::filesystem::path(screens);
  compiled =
      nytax::layouts::compileLayoutSource(text, path, nytax::layouts::screenFolderFinder(folder));
  return reportDiagnostics(compiled.errors);
}

int compile(const std::vector<std::string>& args) {
  // args[0] is the command itself, so the source is args[1] and the option, if given, comes after
  // the output file.
  const bool withScreens = args.size() == 6 && args[4] == "--screens";
  if ((args.size() != 4 && !withScreens) || args[2] != "-o") return usage();
  CompiledLayout compiled;
  // Nothing is written after a fault, so an output file from an earlier run stays as it is.
  if (!compileFile(args[1], withScreens ? args[5] : "", compiled)) return EXIT_FAULT;
  return writeWholeFile(args[3], compiled.bytes) ? 0 : EXIT_FAULT;
}

int check(const std::vector<std::string>& args) {
  const bool withScreens = args.size() >= 3 && args[1] == "--screens";
  // With the option, the sources start behind the command, "--screens" and the folder.
  const size_t firstSource = withScreens ? 3 : 1;
  if (args.size() <= firstSource) return usage();
  bool ok = true;
  for (size_t i = firstSource; i < args.size(); ++i) {
    CompiledLayout compiled;
    // The call stands before `&& ok` on purpose: the other way round, the first failure would keep
    // the remaining sources from being compiled and reported.
    ok = compileFile(args[i], withScreens ? args[2] : "", compiled) && ok;
  }
  return ok ? 0 : EXIT_FAULT;
}

// print FILE [--form NAME] [--screens FOLDER]: without --screens the forms are those of
// the sources the tool was built with.
int print(const std::vector<std::string>& args) {
  if (args.size() < 2 || args.size() % 2 != 0) return usage();
  std::string form = nytax::layouts::formOfLayoutFile(args[1]);
  std::string screens = NYTAX_SCREEN_SOURCES_DIR;
  for (size_t i = 2; i < args.size(); i += 2) {
    if (args[i] == "--form") {
      form = args[i + 1];
    } else if (args[i] == "--screens") {
      screens = args[i + 1];
    } else {
      return usage();
    }
  }
  std::string bytes;
  if (!readInput(args[1], bytes)) return EXIT_FAULT;
  std::vector<Diagnostic> errors;
  const std::string text = nytax::layouts::printLayoutFile(
      bytes, args[1], form, nytax::layouts::screenFolderFinder(screens), errors);
  if (!reportDiagnostics(errors)) return EXIT_FAULT;
  std::cout << text;
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty()) return usage();
  if (args[0] == "compile") return compile(args);
  if (args[0] == "check") return check(args);
  if (args[0] == "print") return print(args);
  return usage();
}
