#pragma once
// The subcommands, each run on a headless session of the program (`pdf` needs none: it
// works on a print stream alone).
#include <istream>
#include <optional>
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

struct ImportRequest {
  std::string data;  // a document of `show --json`, or "-" for standard input
  std::string output;
  bool force = false;
};

struct PdfCommandRequest {
  std::string stream;  // a print stream file, or "-" for standard input
  std::string output;
  std::string title;    // empty: the stream's name
  std::string printer;  // "escp" or "pcl"; empty: told from the stream
};

// Print settings of "RO89.OPT" a `print` command changes for its run; empty ones stay.
struct PrintSettingsRequest {
  std::optional<char> mainFormLayout;     // '1' to '4'
  std::optional<char> supportFormLayout;  // '1' to '3'
  std::optional<char> printerType;        // '1' to '7'
  bool buildPageFile = false;
  std::optional<int> copies;  // 1 to 9
};

struct PrintRequest {
  std::vector<std::string> files;  // printed one after the other into the one output
  std::string output;  // a ".pdf" file, any other file for the raw stream, "-" for stdout
  PrintSettingsRequest settings;
  std::vector<std::string> forms;  // catalogue file names or titles; none: every form
};

// Each returns the exit status, or leaves as CommandFailure.
int runShow(const ShowRequest& request, const platform::Environment& environment,
            std::ostream& out);
int runRecalc(const RecalcRequest& request, const platform::Environment& environment);
int runSet(const SetRequest& request, const platform::Environment& environment);
// diff's exit statuses are those of diff(1), so that 1 always means the returns differ:
// trouble (a file missing or damaged, output that cannot be written) is 2.
constexpr int DIFF_EQUAL = 0;
constexpr int DIFF_DIFFERENT = 1;
constexpr int DIFF_TROUBLE = 2;
// DIFF_EQUAL or DIFF_DIFFERENT; a file that cannot be compared leaves as CommandFailure,
// which the command line ends with DIFF_TROUBLE.
int runDiff(const DiffRequest& request, const platform::Environment& environment,
            std::ostream& out);
int runPrime(const PrimeRequest& request, const platform::Environment& environment);
int runImport(const ImportRequest& request, const platform::Environment& environment,
              std::istream& in);
int runPrint(const PrintRequest& request, const platform::Environment& environment,
             std::ostream& out);
int runPdf(const PdfCommandRequest& request, const platform::Environment& environment,
           std::istream& in);

}  // namespace nytax::cli
