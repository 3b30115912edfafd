#pragma once
// The JSON document a command reads: a file, or standard input for "-".
#include <istream>
#include <string>

#include "cli/json_document.h"

namespace nytax::cli {

// How the input is named in messages: the file as given, or "standard input".
std::string jsonSourceName(const std::string& data);

// The document parsed whole; a file that cannot be read is a file error, a document that
// is no JSON fails as `import` fails, with what the parser says.
Json readJsonDocument(const std::string& data, std::istream& in);

}  // namespace nytax::cli
