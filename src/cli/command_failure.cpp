/*
 * Builds the two kinds of command failure, so callers pass only the text and not the status.
 */
#include "cli/command_failure.h"

namespace nytax::cli {

void failOnFile(const std::string& path, const std::string& message) {
  throw CommandFailure(EXIT_FILE_ERROR, path + ": " + message);
}

void failOnUsage(const std::string& text) { throw CommandFailure(EXIT_USAGE_ERROR, text); }

}  // namespace nytax::cli
