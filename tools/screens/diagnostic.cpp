/*
 * Joins a diagnostic's file, line and message into one line of text.
 */
#include "screens/screen_source.h"

namespace nytax::screens {

std::string formatDiagnostic(const Diagnostic& diagnostic) {
  return diagnostic.file + ":" + std::to_string(diagnostic.line) + ": " + diagnostic.message;
}

}  // namespace nytax::screens
