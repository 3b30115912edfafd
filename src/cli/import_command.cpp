// `import`: a return file built from the JSON document `show --json` writes, saved as a new
// return file as `prime` saves one.
#include <fstream>
#include <sstream>

#include "cli/command_failure.h"
#include "cli/commands.h"
#include "cli/headless_session.h"
#include "cli/host_file.h"
#include "cli/host_return.h"
#include "cli/import_failure.h"
#include "cli/imported_return.h"
#include "cli/new_return.h"

namespace nytax::cli {
namespace {

// A file really named "-" can still be given as "./-".
constexpr const char* STANDARD_INPUT = "-";

std::string sourceName(const std::string& data) {
  return data == STANDARD_INPUT ? "standard input" : data;
}

// An empty input comes back as an empty text, which the parser then refuses as malformed. The file
// is opened in binary mode so its bytes arrive unchanged.
std::string readText(const std::string& data, std::istream& in) {
  std::ostringstream text;
  if (data == STANDARD_INPUT) {
    text << in.rdbuf();
    return text.str();
  }
  std::ifstream file(data, std::ios::binary);
  if (!file) failOnFile(data, "cannot be read");
  text << file.rdbuf();
  if (file.bad()) failOnFile(data, "cannot be read");
  return text.str();
}

Json parsedDocument(const std::string& text, const std::string& source) {
  try {
    return Json::parse(text);
  } catch (const Json::parse_error& error) {
    // The place is left empty because no member is known yet; the parser's message tells where it
    // stopped.
    failImport(source, "", std::string("malformed JSON: ") + error.what());
  }
}

}  // namespace

int runImport(const ImportRequest& request, const platform::Environment& environment,
              std::istream& in) {
  HeadlessSession session(environment);
  const HostFile output = mapHostFile(session.drives(), request.output);
  // The output is checked before the input is read, so a wrong extension or an existing file ends
  // the command without consuming standard input.
  requireExtension(output, ".NY9", "output");
  if (!request.force) refuseExisting(output);
  const std::string source = sourceName(request.data);
  const Json document = parsedDocument(readText(request.data, in), source);
  buildImportedReturn(session, document, source);
  // Saving comes last, so a fault in the document leaves the output file untouched. No backup is
  // kept, even when force lets an existing file be replaced.
  saveHostReturn(session, output, false);
  return EXIT_SUCCESS_STATUS;
}

}  // namespace nytax::cli
