#pragma once
// The subcommands, each run on a headless session of the program (`pdf` needs none: it
// works on a print stream alone).
#include <istream>
#include <ostream>
#include <string>
#include <vector>

#include "platform/drive_map.h"

namespace nytax::cli {

struct ShowRequest {
  std::vector<std::string> files;
  bool json = false;
  bool allLines = false;  // blank and zero lines too
  bool recalculate = true;
};

struct RecalcRequest {
  std::vector<std::string> files;
  bool keepBackup = false;
};

// LINE=VALUE, the line by line label or row.
struct LineAssignment {
  std::string line;
  std::string value;
};

struct SetRequest {
  std::string file;
  std::vector<std::string> assignments;  // "LINE=VALUE" as typed
  std::string form;                      // empty: the main form
  int copy = 1;                          // the copy number among the form's copies
  bool keepBackup = false;
};

struct DiffRequest {
  std::string first;
  std::string second;
  bool json = false;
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
int runSet(const SetRequest& request, const platform::Environment& environment);
// 0 when the returns are equal, 1 when they differ (as diff(1) does).
int runDiff(const DiffRequest& request, const platform::Environment& environment,
            std::ostream& out);
int runPrime(const PrimeRequest& request, const platform::Environment& environment);
int runPdf(const PdfCommandRequest& request, const platform::Environment& environment,
           std::istream& in);

}  // namespace nytax::cli
