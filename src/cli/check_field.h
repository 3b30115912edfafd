#pragma once
// The check the form screens make of a field when the user leaves it, run on a value as it
// is stored, for `check`. The stored value stays as it is, whatever the check would rewrite
// (a blank answer made "1", a mark turned to upper case).
#include <optional>
#include <string>

namespace nytax {
struct Session;
}

namespace nytax::cli {

// The message of the check that fails for field `row` of the current copy of `formType`;
// none when the value passes.
std::optional<std::string> failedFieldCheck(Session& session, int formType, int row);

}  // namespace nytax::cli
