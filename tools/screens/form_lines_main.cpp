// nytax89-form-lines: writes the header of form types and named form lines from the screen
// sources. It reads the sources only as far as the names go; the screen compiler checks the
// rest. It is built before the program, from the source parser alone, since the program's
// own code includes what it writes.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "screens/form_lines_header.h"
#include "screens/screen_source_parser.h"

namespace {

using nytax::screens::Diagnostic;

constexpr int EXIT_FAULT = 1;
constexpr int EXIT_USAGE = 2;

bool readWholeFile(const std::string& path, std::string& contents) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream buffer;
  buffer << in.rdbuf();
  contents = buffer.str();
  return true;
}

bool report(const std::vector<Diagnostic>& errors) {
  for (const Diagnostic& d : errors) std::cerr << nytax::screens::formatDiagnostic(d) << "\n";
  return errors.empty();
}

// An unchanged header is left as it is, so that what includes it is not built again.
bool writeIfChanged(const std::string& path, const std::string& text) {
  std::string existing;
  if (readWholeFile(path, existing) && existing == text) return true;
  const std::string temporary = path + ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    if (!out) {
      std::remove(temporary.c_str());
      return false;
    }
  }
  if (std::rename(temporary.c_str(), path.c_str()) == 0) return true;
  std::remove(temporary.c_str());
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() < 3 || args[0] != "-o") {
    std::cerr << "usage: nytax89-form-lines -o HEADER SOURCE...\n";
    return EXIT_USAGE;
  }
  std::vector<nytax::screens::ScreenSource> sources;
  bool ok = true;
  for (size_t i = 2; i < args.size(); ++i) {
    std::string text;
    if (!readWholeFile(args[i], text)) {
      std::cerr << args[i] << ": cannot be read\n";
      ok = false;
      continue;
    }
    nytax::screens::ParsedSource parsed = nytax::screens::parseScreenSource(text, args[i]);
    ok = report(parsed.errors) && ok;
    sources.push_back(std::move(parsed.source));
  }
  if (!ok) return EXIT_FAULT;
  const nytax::screens::FormLinesHeader header = nytax::screens::writeFormLinesHeader(sources);
  if (!report(header.errors)) return EXIT_FAULT;
  if (!writeIfChanged(args[1], header.text)) {
    std::cerr << args[1] << ": cannot be written\n";
    return EXIT_FAULT;
  }
  return 0;
}
