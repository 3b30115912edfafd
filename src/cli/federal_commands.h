#pragma once
// The `federal` subcommands: federal return files (".R89", the files priming reads) shown,
// built from a JSON document, and changed field by field.
#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/drive_map.h"

namespace nytax::cli {

struct FederalShowRequest {
  std::vector<std::string> files;
  bool json = false;
};

struct FederalImportRequest {
  std::string data;  // a document of `federal show --json`, or "-" for standard input
  std::string output;
  bool force = false;
};

// NAME=VALUE, the field by its name in the federal field table.
struct FederalSetRequest {
  std::string file;
  std::vector<std::string> assignments;
  std::optional<int> copy;  // the copy's place in the file, 1 for the first
};

// Each returns the exit status, or leaves as CommandFailure.
int runFederalShow(const FederalShowRequest& request, const platform::Environment& environment,
                   std::ostream& out);
int runFederalImport(const FederalImportRequest& request, const platform::Environment& environment,
                     std::istream& in);
int runFederalSet(const FederalSetRequest& request, const platform::Environment& environment);

}  // namespace nytax::cli
