// nytax89-layouts: compiles print layout sources into the layout files the program prints
// from, checks them, and prints compiled files back as sources.
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "layouts/layout_compiler.h"
#include "screens/tool_files.h"

namespace {

using nytax::screens::readWholeFile;
using nytax::screens::reportDiagnostics;
using nytax::screens::writeWholeFile;

using nytax::layouts::CompiledLayout;
using nytax::layouts::Diagnostic;

// The exit status tells a fault in a file (1) from a wrong command line (2).
constexpr int EXIT_FAULT = 1;
constexpr int EXIT_USAGE = 2;

int usage() {
  std::cerr << "usage: nytax89-layouts compile SOURCE -o FILE [--screens FOLDER]\n"
               "       nytax89-layouts check [--screens FOLDER] SOURCE...\n"
               "       nytax89-layouts print FILE [--form NAME]\n";
  return EXIT_USAGE;
}

// Without --screens, the forms' screen sources are in "screens" beside the layouts' folder,
// as in the source tree.
std::filesystem::path screensBeside(const std::string& source) {
  // The path is made absolute first, because a bare file name has no parent folder to climb from.
  // /src/layouts/a.txt leads to /src/screens.
  return std::filesystem::absolute(source).parent_path().parent_path() / "screens";
}

// False when the source cannot be read or its diagnostics count as a failure; in the first case
// `compiled` is left as it was.
bool compileFile(const std::string& path, const std::string& screens, CompiledLayout& compiled) {
  std::string text;
  if (!readWholeFile(path, text)) return false;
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

int print(const std::vector<std::string>& args) {
  const bool withForm = args.size() == 4 && args[2] == "--form";
  if (args.size() != 2 && !withForm) return usage();
  std::string bytes;
  if (!readWholeFile(args[1], bytes)) return EXIT_FAULT;
  // Without --form, the form name is derived from the path of the compiled file.
  const std::string form = withForm ? args[3] : nytax::layouts::formOfLayoutFile(args[1]);
  std::vector<Diagnostic> errors;
  const std::string text = nytax::layouts::printLayoutFile(bytes, args[1], form, errors);
  // The text goes to standard output only once the diagnostics have passed, so a failed run leaves
  // no partial source there.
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
