// `nytax89 show FILE.NY9 --json` on a fuzzed return, in a folder of its own with the
// shipped forms. The command either prints one JSON document of the documented shape
// (every copy in index order starting with a main form, every field's value a number or a
// string by its kind, every attached copy one of the copies, the refund or the balance
// due) or fails cleanly: exit status 1 with the file named before the program's message.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>

#include "cli/command_failure.h"
#include "cli/commands.h"
#include "support/finding.h"
#include "support/fuzz_input.h"

namespace {

using nytax::fuzzing::reportFinding;
using Json = nlohmann::json;

constexpr const char* FILE_NAME = "FUZZ.NY9";
constexpr const char* NUMERIC_KINDS = "IN$%Z@";
constexpr const char* TEXT_KINDS = "ABY";

std::optional<std::string> environment(const std::string& name) {
  if (name == "NYTAX89_DATA") return std::string(NYTAX_BUILD_DATA_DIR);
  return std::nullopt;
}

bool isOneOf(const std::string& kind, const char* kinds) {
  return kind.size() == 1 && kind[0] != '\0' &&
         std::string(kinds).find(kind[0]) != std::string::npos;
}

void checkField(const Json& field, size_t copies, const std::string& where) {
  for (const char* key : {"row", "label", "kind", "value", "status", "override", "supportCopy"})
    if (!field.contains(key)) reportFinding(where + " has no \"" + key + "\"");
  const std::string kind = field["kind"].get<std::string>();
  const bool numeric = isOneOf(kind, NUMERIC_KINDS);
  if (!numeric && !isOneOf(kind, TEXT_KINDS)) reportFinding(where + " has kind " + kind);
  if (numeric != field["value"].is_number())
    reportFinding(where + " of kind " + kind + " has the value " + field["value"].dump());
  if (!numeric && !field["value"].is_string())
    reportFinding(where + " of kind " + kind + " has the value " + field["value"].dump());
  const Json& support = field["supportCopy"];
  if (!support.is_null() &&
      (!support.is_number_integer() || support.get<int>() < 1 || support.get<size_t>() >= copies))
    reportFinding(where + " attaches copy " + support.dump() + " of " + std::to_string(copies));
}

void checkDocument(const std::string& output) {
  if (!Json::accept(output)) reportFinding("show --json printed no valid JSON:\n" + output);
  const Json document = Json::parse(output);
  for (const char* key : {"name", "description", "saved", "carry", "copies", "result"})
    if (!document.contains(key)) reportFinding(std::string("the document has no \"") + key + "\"");
  const Json& copies = document["copies"];
  if (!copies.is_array() || copies.empty()) reportFinding("no copies: " + copies.dump());
  for (size_t i = 0; i < copies.size(); ++i) {
    const Json& copy = copies[i];
    const std::string where = "copy " + std::to_string(i);
    if (copy["index"] != i) reportFinding(where + " has the index " + copy["index"].dump());
    const int formType = copy["formType"].get<int>();
    if ((i == 0) != (formType == 1 || formType == 11) || formType < 1 || formType > 13)
      reportFinding(where + " has the form type " + std::to_string(formType));
    if (!copy["fields"].is_array()) reportFinding(where + " has no field list");
    for (size_t f = 0; f < copy["fields"].size(); ++f)
      checkField(copy["fields"][f], copies.size(), where + " field " + std::to_string(f));
  }
  const Json& result = document["result"];
  if (!result["tax"].is_number_integer() ||
      result["refund"].is_null() == result["balanceDue"].is_null()) {
    reportFinding("the result line is " + result.dump());
  }
}

}  // namespace

std::filesystem::path& runFolder() {
  static std::filesystem::path folder;
  return folder;
}

void removeRunFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(runFolder(), ignored);
}

// The command works in the current folder, as it does for the user.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  runFolder() =
      std::filesystem::temp_directory_path() / ("nytax-fuzz-show-" + std::to_string(::getpid()));
  std::filesystem::create_directories(runFolder());
  std::filesystem::current_path(runFolder());
  std::atexit(removeRunFolder);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  {
    std::ofstream file(FILE_NAME, std::ios::binary | std::ios::trunc);
    file << nytax::fuzzing::bytesOf(data, size);
  }
  std::ostringstream out;
  nytax::cli::ShowRequest request;
  request.files = {FILE_NAME};
  request.json = true;
  // A file that cannot be shown is reported with its name on standard error; nothing of it
  // reaches the document.
  const int status = nytax::cli::runShow(request, environment, out);
  if (status == nytax::cli::EXIT_FILE_ERROR) {
    if (!out.str().empty()) reportFinding("a failed show printed: " + out.str());
    return 0;
  }
  if (status != nytax::cli::EXIT_SUCCESS_STATUS)
    reportFinding("show ended with status " + std::to_string(status));
  checkDocument(out.str());
  return 0;
}
