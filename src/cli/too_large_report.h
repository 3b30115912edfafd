#pragma once
// A recalculation that could not compute a line within the range of an amount left the end
// of the range in it: the command reports each such line and fails rather than pass the
// return on as computed.
#include <string>

namespace nytax {
struct Session;
}

namespace nytax::cli {

// "<file>: IT201 line 17: too large to compute" on standard error for every line the last
// recalculation of the open return set to the end of the range, failing with the file
// error status; nothing when there was none.
void requireComputedInRange(Session& session, const std::string& file);

}  // namespace nytax::cli
