#include "cli/command_line.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ostream>
#include <string>

#include "cli/command_failure.h"
#include "cli/commands.h"
#include "cli/return_batch.h"
#include "cli/standard_output.h"
#include "platform/signal_cleanup.h"
#include "startup/startup.h"

namespace nytax::cli {
namespace {

constexpr const char* PROGRAM_NAME = "nytax89";

std::optional<std::string> processEnvironment(const std::string& name) {
  const char* value = std::getenv(name.c_str());
  if (value == nullptr) return std::nullopt;
  return std::string(value);
}

void describe(CLI::App& app) {
  app.description(
      "New York State personal income tax return for 1989. Started without arguments it runs "
      "on the terminal; the subcommands below work on return files without it.");
  app.footer(
      "Exit status: 0 success, 1 a file cannot be read, is damaged or cannot be "
      "written (or, for diff, the returns differ; for set, a value is refused; for import, "
      "the document does not fit the forms), 2 a usage error, 8 the program cannot start. "
      "With several files, the worst of them.\nSee nytax89(1).");
  app.set_version_flag("--version", std::string(PROGRAM_NAME) + " " + NYTAX_VERSION,
                       "Print the version and exit");
  // At most one; a missing one is reported after parsing, so that a stray argument is
  // named as such rather than hidden behind the missing subcommand.
  app.require_subcommand(0, 1);
  // Usage errors start with the program's name, as its other errors do.
  app.failure_message([](const CLI::App* failed, const CLI::Error& error) {
    return std::string(PROGRAM_NAME) + ": " + CLI::FailureMessage::simple(failed, error);
  });
}

void addShow(CLI::App& app, ShowRequest& request, bool& noRecalc) {
  CLI::App* show = app.add_subcommand(
      "show", "Print every copy of returns, line by line as the form reads, then the result line");
  show->add_option("FILE", request.files, "The return files (NAME.NY9)")->required();
  show->add_flag("--json", request.json,
                 "Print one JSON document a return instead of the table (one a line for "
                 "several files)");
  show->add_flag("--all", request.allLines, "Show blank and zero lines too");
  show->add_flag("--no-recalc", noRecalc, "Show the values as stored, without recalculating");
}

void addRecalc(CLI::App& app, RecalcRequest& request) {
  CLI::App* recalc = app.add_subcommand(
      "recalc", "Recalculate returns fully and save each back with the program's atomic save");
  recalc->add_option("FILE", request.files, "The return files (NAME.NY9)")->required();
  recalc->add_flag("--backup", request.keepBackup,
                   "Keep the previous file as NAME.BAK before saving");
}

void addSet(CLI::App& app, SetRequest& request) {
  CLI::App* set = app.add_subcommand(
      "set", "Change lines of a saved return, checked as on the screen, recalculate and save");
  set->add_option("FILE", request.file, "The return file (NAME.NY9)")->required();
  set->add_option("ASSIGNMENT", request.assignments,
                  "LINE=VALUE: the line by line label or by row (row:N)")
      ->required();
  set->add_option("--form", request.form, "The form of the lines (default: the main form)");
  set->add_option("--copy", request.copy, "The copy of that form (default: 1)")
      ->check(CLI::PositiveNumber);
  set->add_flag("--backup", request.keepBackup, "Keep the previous file as NAME.BAK before saving");
}

void addDiff(CLI::App& app, DiffRequest& request) {
  CLI::App* diff = app.add_subcommand(
      "diff", "Print the lines whose values differ between two returns, and both result lines");
  diff->add_option("FIRST", request.first, "The first return file (NAME.NY9)")->required();
  diff->add_option("SECOND", request.second, "The second return file (NAME.NY9)")->required();
  diff->add_flag("--json", request.json, "Print one JSON document instead of the table");
}

void addPrime(CLI::App& app, PrimeRequest& request) {
  CLI::App* prime = app.add_subcommand(
      "prime", "Start a new return, prime it from a federal return as F3 does, and save it");
  prime->add_option("FEDERAL", request.federalFile, "The federal return file (NAME.R89)")
      ->required();
  prime->add_option("-o,--output", request.output, "The return file to write (NAME.NY9)")
      ->required();
  prime->add_flag("--nonresident", request.nonresident,
                  "Start a nonresident and part-year return instead of a resident one");
  prime->add_flag("--force", request.force, "Replace the output file when it exists");
}

void addImport(CLI::App& app, ImportRequest& request) {
  CLI::App* import = app.add_subcommand(
      "import", "Build a return from the JSON document show --json prints, and save it");
  import->add_option("DATA", request.data, "The JSON document, or - for standard input")
      ->required();
  import->add_option("-o,--output", request.output, "The return file to write (NAME.NY9)")
      ->required();
  import->add_flag("--force", request.force, "Replace the output file when it exists");
}

void addPdf(CLI::App& app, PdfCommandRequest& request) {
  CLI::App* pdf = app.add_subcommand(
      "pdf", "Render a print stream (the .LDT file of a print run) as a PDF document");
  pdf->add_option("STREAM", request.stream, "The print stream, or - for standard input")
      ->required();
  pdf->add_option("-o,--output", request.output, "The PDF file to write (replaced if it exists)")
      ->required();
  pdf->add_option("--title", request.title,
                  "The document's title (default: the stream's name without its extension)");
  pdf->add_option("--printer", request.printer,
                  "The printer language of the stream, escp or pcl (default: told from the "
                  "stream's own codes)")
      ->check(CLI::IsMember({"escp", "pcl"}));
}

// The numbered settings are read as numbers, checked against their range, and kept as the
// digits the options hold.
struct PrintNumbers {
  std::optional<int> layout;
  std::optional<int> supportLayout;
  std::optional<int> printerType;
};

std::optional<char> digitOf(const std::optional<int>& number) {
  if (!number) return std::nullopt;
  return static_cast<char>('0' + *number);
}

void addPrint(CLI::App& app, PrintRequest& request, PrintNumbers& numbers) {
  CLI::App* print = app.add_subcommand(
      "print",
      "Recalculate returns and print them as F7 does, one after the other into a file, a "
      "PDF document or standard output, with the print settings of RO89.OPT changed by the "
      "options");
  print
      ->add_option("FILE", request.files,
                   "The return files (NAME.NY9), printed one after the other into the output")
      ->required();
  print
      ->add_option("-o,--output", request.output,
                   "Where the print goes: a .pdf file gets a PDF document, any other file the "
                   "printer stream, - standard output (a file is replaced if it exists)")
      ->required();
  print->add_option("--layout", numbers.layout, "Layout variant of the main forms, 1 to 4")
      ->check(CLI::Range(1, 4));
  print
      ->add_option("--support-layout", numbers.supportLayout,
                   "Layout variant of the other forms, 1 to 3")
      ->check(CLI::Range(1, 3));
  print->add_option("--printer-type", numbers.printerType, "Printer type, 1 to 7 (5: HP LaserJet)")
      ->check(CLI::Range(1, 7));
  print->add_flag("--page-file", request.settings.buildPageFile,
                  "Build a page file (one copy, layout variant 2) instead of printing");
  print->add_option("--copies", request.settings.copies, "Number of copies, 1 to 9")
      ->check(CLI::Range(1, 9));
  print
      ->add_option("--form", request.forms,
                   "Print only this form (catalogue file name such as IT201, or title); "
                   "may be given several times")
      ->take_all();
}

int report(const std::string& text, int status) {
  std::fprintf(stderr, "%s: %s\n", PROGRAM_NAME, text.c_str());
  return status;
}

// `show` writes each return as it is made. What it prints reaches standard output whole,
// or the command fails: a full disk or a closed pipe is reported rather than passed over
// with a status of success, and ends the run.
int runShowOnStandardOutput(const ShowRequest& request) {
  StandardOutput output;
  std::ostream out(&output);
  int status = EXIT_SUCCESS_STATUS;
  try {
    status = runShow(request, processEnvironment, out);
    out.flush();
  } catch (const RunStopped&) {
  }
  if (output.error() == 0) return status;
  return report(std::string("write error: ") + std::strerror(output.error()), EXIT_FILE_ERROR);
}

}  // namespace

int runCommandLine(int argc, char** argv) {
  CLI::App app;
  app.name(PROGRAM_NAME);
  describe(app);
  ShowRequest show;
  bool noRecalc = false;
  RecalcRequest recalc;
  addShow(app, show, noRecalc);
  addRecalc(app, recalc);
  SetRequest set;
  addSet(app, set);
  DiffRequest diff;
  addDiff(app, diff);
  PrimeRequest prime;
  addPrime(app, prime);
  ImportRequest import;
  addImport(app, import);
  PdfCommandRequest pdf;
  addPdf(app, pdf);
  PrintRequest print;
  PrintNumbers printNumbers;
  addPrint(app, print, printNumbers);
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    return app.exit(error) == 0 ? EXIT_SUCCESS_STATUS : EXIT_USAGE_ERROR;
  }
  if (app.get_subcommands().empty()) {
    return report(
        "a subcommand is required (show, recalc, set, diff, prime, import, print or pdf); "
        "see --help",
        EXIT_USAGE_ERROR);
  }
  // From here on a signal that ends the run takes the run's files with it.
  platform::installSignalCleanup();
  try {
    if (app.got_subcommand("show")) {
      show.recalculate = !noRecalc;
      return runShowOnStandardOutput(show);
    }
    if (app.got_subcommand("recalc")) return runRecalc(recalc, processEnvironment);
    if (app.got_subcommand("set")) return runSet(set, processEnvironment);
    if (app.got_subcommand("diff")) return runDiff(diff, processEnvironment, std::cout);
    if (app.got_subcommand("import")) return runImport(import, processEnvironment, std::cin);
    if (app.got_subcommand("pdf")) return runPdf(pdf, processEnvironment, std::cin);
    if (app.got_subcommand("print")) {
      print.settings.mainFormLayout = digitOf(printNumbers.layout);
      print.settings.supportFormLayout = digitOf(printNumbers.supportLayout);
      print.settings.printerType = digitOf(printNumbers.printerType);
      return runPrint(print, processEnvironment, std::cout);
    }
    return runPrime(prime, processEnvironment);
  } catch (const CommandFailure& failure) {
    return report(failure.what(), failure.exitStatus());
  } catch (const FatalStartupError& error) {
    return report(error.what(), EXIT_FATAL);
  } catch (const std::exception& error) {
    return report(error.what(), EXIT_FILE_ERROR);
  }
}

}  // namespace nytax::cli
