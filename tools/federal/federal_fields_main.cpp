// nytax89-federal-fields: writes the federal field table, from its source, as the header
// the program is built with or as the list of fields for people. It is built before the
// program, from the source parsers alone, since the program's own code includes what it
// writes.
#include <iostream>
#include <string>
#include <vector>

#include "federal/federal_fields_header.h"
#include "federal/federal_fields_reference.h"
#include "federal/federal_fields_source.h"
#include "screens/tool_files.h"

namespace {

constexpr int EXIT_FAULT = 1;
constexpr int EXIT_USAGE = 2;

int usage() {
  std::cerr << "usage: nytax89-federal-fields header SOURCE -o HEADER\n"
               "       nytax89-federal-fields reference SOURCE -o FILE.md\n";
  return EXIT_USAGE;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() != 4 || args[2] != "-o" || (args[0] != "header" && args[0] != "reference")) {
    return usage();
  }
  std::string text;
  if (!nytax::screens::readWholeFile(args[1], text)) return EXIT_FAULT;
  const nytax::federal::ParsedFederalFields parsed =
      nytax::federal::parseFederalFields(text, args[1]);
  if (!nytax::screens::reportDiagnostics(parsed.errors)) return EXIT_FAULT;
  const std::string output = args[0] == "header"
                                 ? nytax::federal::federalFieldsHeader(parsed.source)
                                 : nytax::federal::federalFieldsReference(parsed.source);
  return nytax::screens::writeWholeFile(args[3], output) ? 0 : EXIT_FAULT;
}
