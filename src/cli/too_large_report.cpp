#include "cli/too_large_report.h"

#include <vector>

#include "cli/command_failure.h"
#include "cli/return_batch.h"
#include "session/session.h"

namespace nytax::cli {
namespace {

std::string tooLargeText(Session& program, const std::string& file, const TooLargeLine& line) {
  return file + ": " + lineReportName(program, line) + ": too large to compute";
}

}  // namespace

void requireComputedInRange(Session& program, const std::string& file) {
  const std::vector<TooLargeLine> lines = program.tooLargeLines.lines();
  if (lines.empty()) return;
  // The last line ends the command the way every file error does; the others go before it.
  for (size_t i = 0; i + 1 < lines.size(); ++i) {
    reportError(tooLargeText(program, file, lines[i]));
  }
  throw CommandFailure(EXIT_FILE_ERROR, tooLargeText(program, file, lines.back()));
}

}  // namespace nytax::cli
