// nytax89-screens: compiles screen sources into the screen definition files the program
// reads, checks them, and prints compiled files back as sources.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "screens/screen_checks.h"
#include "screens/screen_compiler.h"
#include "screens/source_words.h"

namespace {

using nytax::screens::CompiledScreen;
using nytax::screens::Diagnostic;

constexpr int EXIT_FAULT = 1;
constexpr int EXIT_USAGE = 2;

int usage() {
  std::cerr << "usage: nytax89-screens compile SOURCE -o FILE\n"
               "       nytax89-screens check SOURCE...\n"
               "       nytax89-screens decompile FILE --form TYPE\n";
  return EXIT_USAGE;
}

bool readWholeFile(const std::string& path, std::string& contents) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    std::cerr << path << ": cannot be read\n";
    return false;
  }
  std::ostringstream buffer;
  buffer << in.rdbuf();
  contents = buffer.str();
  return true;
}

bool report(const std::vector<Diagnostic>& errors) {
  for (const Diagnostic& d : errors) std::cerr << nytax::screens::formatDiagnostic(d) << "\n";
  return errors.empty();
}

bool compileFile(const std::string& path, CompiledScreen& compiled) {
  std::string text;
  if (!readWholeFile(path, text)) return false;
  compiled = nytax::screens::compileScreenSource(text, path);
  return report(compiled.errors);
}

// Written under a temporary name and renamed, so a failed build leaves no half file.
bool writeWholeFile(const std::string& path, const std::string& bytes) {
  const std::string temporary = path + ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
      std::cerr << path << ": cannot be written\n";
      return false;
    }
  }
  if (std::rename(temporary.c_str(), path.c_str()) != 0) {
    std::cerr << path << ": cannot be written\n";
    std::remove(temporary.c_str());
    return false;
  }
  return true;
}

int compile(const std::vector<std::string>& args) {
  if (args.size() != 4 || args[2] != "-o") return usage();
  CompiledScreen compiled;
  if (!compileFile(args[1], compiled)) return EXIT_FAULT;
  return writeWholeFile(args[3], compiled.bytes) ? 0 : EXIT_FAULT;
}

int check(const std::vector<std::string>& args) {
  if (args.size() < 2) return usage();
  bool ok = true;
  std::vector<nytax::screens::ScreenSource> sources;
  for (size_t i = 1; i < args.size(); ++i) {
    CompiledScreen compiled;
    if (compileFile(args[i], compiled)) {
      sources.push_back(std::move(compiled.source));
    } else {
      ok = false;
    }
  }
  ok = report(nytax::screens::checkLabelPool(sources)) && ok;
  return ok ? 0 : EXIT_FAULT;
}

int decompile(const std::vector<std::string>& args) {
  if (args.size() != 4 || args[2] != "--form") return usage();
  const auto formType = nytax::screens::parseNumber(args[3], 0, 14);
  if (!formType) return usage();
  std::string bytes;
  if (!readWholeFile(args[1], bytes)) return EXIT_FAULT;
  std::vector<Diagnostic> errors;
  std::cout << nytax::screens::decompileScreenFile(bytes, args[1], *formType, errors);
  return report(errors) ? 0 : EXIT_FAULT;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty()) return usage();
  if (args[0] == "compile") return compile(args);
  if (args[0] == "check") return check(args);
  if (args[0] == "decompile") return decompile(args);
  return usage();
}
