/*
 * Puts the place in the document before the fault and fails on the source.
 */
#include "cli/import_failure.h"

#include "cli/command_failure.h"

namespace nytax::cli {

void failImport(const std::string& source, const std::string& where, const std::string& what) {
  failOnFile(source, where.empty() ? what : where + ": " + what);
}

}  // namespace nytax::cli
