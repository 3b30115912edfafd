#pragma once
// The subcommands, each run on a headless session of the program.
#include <ostream>
#include <string>

#include "platform/drive_map.h"

namespace nytax::cli {

struct ShowRequest {
  std::string file;
  bool json = false;
  bool recalculate = true;
};

struct RecalcRequest {
  std::string file;
  bool keepBackup = false;
};

struct PrimeRequest {
  std::string federalFile;
  std::string output;
  bool nonresident = false;
  bool force = false;
};

// Each returns the exit status, or leaves as CommandFailure.
int runShow(const ShowRequest& request, const platform::Environment& environment,
            std::ostream& out);
int runRecalc(const RecalcRequest& request, const platform::Environment& environment);
int runPrime(const PrimeRequest& request, const platform::Environment& environment);

}  // namespace nytax::cli
