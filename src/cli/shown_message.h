#pragma once
// The program reports every failure as a numbered message on the status row. A
// command-line run reads back which message the failing operation showed there, so that
// standard error carries the program's own words.
#include <string>

namespace nytax {
struct Program;
}

namespace nytax::cli {

// The text of the message now on the status row; `fallback` when the row holds none.
std::string shownMessage(const Program& program, const std::string& fallback);

}  // namespace nytax::cli
