#pragma once
// `federal show`: a federal return file as a table for people (the description, then each
// federal copy with its form and each field with its number, name, value and caption) or
// as the JSON document `federal import` takes.
#include <ostream>
#include <string>

#include "cli/json_output.h"
#include "returns/federal_file.h"

namespace nytax::cli {

// `name` is the return's name, the file's base name.
void writeFederalTable(std::ostream& out, const std::string& name, const FederalReturn& federal);
void writeFederalJson(JsonOutput& json, const std::string& name, const FederalReturn& federal);

}  // namespace nytax::cli
