#pragma once
// The subcommands, each run on a headless session of the program (`pdf` needs none: it
// works on a print stream alone).
#include <istream>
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

struct PdfCommandRequest {
  std::string stream;  // a print stream file, or "-" for standard input
  std::string output;
  std::string title;    // empty: the stream's name
  std::string printer;  // "escp" or "pcl"; empty: told from the stream
};

// Each returns the exit status, or leaves as CommandFailure.
int runShow(const ShowRequest& request, const platform::Environment& environment,
            std::ostream& out);
int runRecalc(const RecalcRequest& request, const platform::Environment& environment);
int runPrime(const PrimeRequest& request, const platform::Environment& environment);
int runPdf(const PdfCommandRequest& request, const platform::Environment& environment,
           std::istream& in);

}  // namespace nytax::cli
