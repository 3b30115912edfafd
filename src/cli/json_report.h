#pragma once
// `show --json`: the return as one JSON document.
#include <string>

namespace nytax::cli {
struct ReturnReport;

// The document, indented, ending with a newline. Texts are UTF-8; amounts are numbers in
// cents, percentages in basis points.
std::string jsonReport(const ReturnReport& report);

}  // namespace nytax::cli
