#include "cli/too_large_report.h"

#include <vector>

#include "cli/command_failure.h"
#include "cli/return_batch.h"
#include "session/session.h"

namespace nytax::cli {
namespace {

std::string tooLargeText(Session& session, const std::string& file, const TooLargeLine& line) {
  return file + ": " + lineReportName(session, line) + ": too large to compute";
}

}  // namespace

void requireComputedInRange(Session& session, const std::string& file) {
  const std::vector<TooLargeLine> lines = session.tooLargeLines.lines();
  if (lines.empty()) return;
  // The last line ends the command the way every file error does; the others go before it.
  for (size_t i = 0; i + 1 < lines.size(); ++i) {
    reportError(tooLargeText(session, file, lines[i]));
  }
  throw CommandFailure(EXIT_FILE_ERROR, tooLargeText(session, file, lines.back()));
}

}  // namespace nytax::cli
