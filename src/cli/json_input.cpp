/*
 * Reads the whole input into one string before parsing it, so a file that cannot be opened is
 * reported as a file error before the parser runs. Malformed text is reported under the name
 * jsonSourceName gives the input.
 */
#include "cli/json_input.h"

#include <fstream>
#include <sstream>

#include "cli/command_failure.h"
#include "cli/import_failure.h"

namespace nytax::cli {
namespace {

constexpr const char* STANDARD_INPUT = "-";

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

}  // namespace

std::string jsonSourceName(const std::string& data) {
  return data == STANDARD_INPUT ? "standard input" : data;
}

Json readJsonDocument(const std::string& data, std::istream& in) {
  const std::string text = readText(data, in);
  try {
    // Empty text is a parse error too, so an empty input ends in the handler below.
    return Json::parse(text);
  } catch (const Json::parse_error& error) {
    failImport(jsonSourceName(data), "", std::string("malformed JSON: ") + error.what());
  }
}

}  // namespace nytax::cli
