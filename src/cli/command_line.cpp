/*
 * Turns the arguments into one call of a subcommand's run function, and its outcome into an exit
 * status. SUBCOMMANDS ties each name to a function that declares options on a CLI11 App and
 * returns a Runner; the options write into a request object that the Runner shares. runCommandLine
 * builds the Runners, parses, and only then calls the chosen one, so the request is filled by the
 * time it is read. Failures travel as exceptions to runCommandLine, which reports them on standard
 * error, while show, diff, check and federal show print through runOnStandardOutput, which turns
 * write errors into a status.
 */
#include "cli/command_line.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/check_command.h"
#include "cli/command_failure.h"
#include "cli/commands.h"
#include "cli/federal_commands.h"
#include "cli/return_batch.h"
#include "cli/standard_output.h"
#include "platform/signal_cleanup.h"
#include "session/session_start.h"

namespace nytax::cli {
namespace {

constexpr const char* PROGRAM_NAME = "nytax89";

// Keeps an unset variable (no value) apart from one set to nothing (an empty string). The text is
// copied because getenv's pointer may not outlive a later change of the environment.
std::optional<std::string> processEnvironment(const std::string& name) {
  const char* value = std::getenv(name.c_str());
  if (value == nullptr) return std::nullopt;
  return std::string(value);
}

// Hands the status back so that a caller can report and return in one statement.
int report(const std::string& text, int status) {
  std::fprintf(stderr, "%s: %s\n", PROGRAM_NAME, text.c_str());
  return status;
}

// What a command prints reaches standard output whole, or the command fails with
// `writeErrorStatus`: a full disk or a closed pipe is reported rather than passed over with a
// status of success. A RunStopped has been reported already and ends the run.
int runOnStandardOutput(const std::function<int(std::ostream&)>& run, int writeErrorStatus) {
  StandardOutput output;
  std::ostream out(&output);
  // Stays success if run throws RunStopped before it returns a status; the test for a write error
  // below applies in that case too.
  int status = EXIT_SUCCESS_STATUS;
  try {
    status = run(out);
    // Flushed before the error is looked at, so that a failure on the last buffered bytes is
    // counted as well.
    out.flush();
  } catch (const RunStopped&) {
  }
  // A write error replaces whatever status run returned. A diff that found differences would end
  // with 1, but if its output was lost it ends with DIFF_TROUBLE.
  if (output.error() == 0) return status;
  return report(std::string("write error: ") + std::strerror(output.error()), writeErrorStatus);
}

// Runs the subcommand whose options were parsed; the exit status.
using Runner = std::function<int()>;

// A validator that refuses anything but a whole number from 1 up, saying so in the words of
// the option's subject (CLI::PositiveNumber would name the range of a double instead).
CLI::Validator numberedFromOne(const std::string& what) {
  // CLI11 calls the validator on the argument's text during parsing. An empty result accepts the
  // text and any other result becomes the error message, so a refusal ends as a usage error before
  // a Runner is called.
  return CLI::Validator(
      [what](std::string& text) -> std::string {
        int number = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        // from_chars stops at the first character that is not part of the number, so the end must
        // be the end of the text: "2x" reads as 2 but is refused for the x left over. "0" fails
        // the last test, and a number too big for an int sets error.
        if (error != std::errc() || end != text.data() + text.size() || number < 1) {
          return what + " are numbered from 1";
        }
        return "";
      },
      "POSITIVE");
}

// The request is held by shared_ptr because CLI11 keeps references to its members and fills them
// during parsing, after this function has returned. The Runner's copy of the pointer keeps the
// request alive until then. A local object captured by value would be copied before it was filled.
// The other add functions depend on the same arrangement.
Runner addShow(CLI::App& show) {
  auto request = std::make_shared<ShowRequest>();
  // The option is worded as a negative while the request holds the positive, so the flag has a
  // variable of its own and is inverted in the Runner, once parsing has set it.
  auto noRecalc = std::make_shared<bool>(false);
  show.add_option("FILE", request->files, "The return files (NAME.NY9)")->required();
  show.add_flag("--json", request->json,
                "Print one JSON document a return instead of the table (one a line for several "
                "files)");
  show.add_flag("--all", request->allLines, "Show blank and zero lines too");
  show.add_flag("--no-recalc", *noRecalc, "Show the values as stored, without recalculating");
  return [request, noRecalc] {
    request->recalculate = !*noRecalc;
    return runOnStandardOutput(
        [&](std::ostream& out) { return runShow(*request, processEnvironment, out); },
        EXIT_FILE_ERROR);
  };
}

// runRecalc gets no output stream, so its status is returned as it is, without the write error
// test that show has.
Runner addRecalc(CLI::App& recalc) {
  auto request = std::make_shared<RecalcRequest>();
  recalc.add_option("FILE", request->files, "The return files (NAME.NY9)")->required();
  recalc.add_flag("--backup", request->keepBackup,
                  "Keep the previous file as NAME.BAK before saving");
  return [request] { return runRecalc(*request, processEnvironment); };
}

Runner addSet(CLI::App& set) {
  auto request = std::make_shared<SetRequest>();
  set.add_option("FILE", request->file, "The return file (NAME.NY9)")->required();
  // Positional arguments are filled in the order they are declared. FILE takes one value, so in
  // "set R.NY9 wages=100 A=2" the file is R.NY9 and the two remaining arguments are the
  // assignments. Declaring them the other way round would change what the first argument means.
  set.add_option("ASSIGNMENT", request->assignments,
                 "LINE=VALUE: the line by the label the screen shows in front of it (A, 1, A12), "
                 "by its line name (wages, as show --json names it) or by row (row:23)")
      ->required();
  set.add_option("--form", request->form, "The form of the lines (default: the main form)");
  set.add_option("--copy", request->copy, "The copy of that form (default: 1)")
      ->check(numberedFromOne("copies"));
  set.add_flag("--backup", request->keepBackup, "Keep the previous file as NAME.BAK before saving");
  return [request] { return runSet(*request, processEnvironment); };
}

Runner addDiff(CLI::App& diff) {
  auto request = std::make_shared<DiffRequest>();
  diff.add_option("FIRST", request->first, "The first return file (NAME.NY9)")->required();
  diff.add_option("SECOND", request->second, "The second return file (NAME.NY9)")->required();
  diff.add_flag("--json", request->json, "Print one JSON document instead of the table");
  return [request] {
    // Status 1 already means that the returns differ, so a failed write needs the separate trouble
    // status.
    return runOnStandardOutput(
        [&](std::ostream& out) { return runDiff(*request, processEnvironment, out); },
        DIFF_TROUBLE);
  };
}

// Parsing checks only that both names are given, not whether the files exist; force is passed on
// for runPrime to act on.
Runner addPrime(CLI::App& prime) {
  auto request = std::make_shared<PrimeRequest>();
  prime.add_option("FEDERAL", request->federalFile, "The federal return file (NAME.R89)")
      ->required();
  prime.add_option("-o,--output", request->output, "The return file to write (NAME.NY9)")
      ->required();
  prime.add_flag("--nonresident", request->nonresident,
                 "Start a nonresident and part-year return instead of a resident one");
  prime.add_flag("--force", request->force, "Replace the output file when it exists");
  return [request] { return runPrime(*request, processEnvironment); };
}

Runner addImport(CLI::App& import) {
  auto request = std::make_shared<ImportRequest>();
  import.add_option("DATA", request->data, "The JSON document, or - for standard input")
      ->required();
  import.add_option("-o,--output", request->output, "The return file to write (NAME.NY9)")
      ->required();
  import.add_flag("--force", request->force, "Replace the output file when it exists");
  // Standard input is handed over whatever DATA holds; "-" has no special treatment at this level.
  return [request] { return runImport(*request, processEnvironment, std::cin); };
}

Runner addPdf(CLI::App& pdf) {
  auto request = std::make_shared<PdfCommandRequest>();
  pdf.add_option("STREAM", request->stream, "The print stream, or - for standard input")
      ->required();
  pdf.add_option("-o,--output", request->output, "The PDF file to write (replaced if it exists)")
      ->required();
  pdf.add_option("--title", request->title,
                 "The document's title (default: the stream's name without its extension)");
  // Any word outside the set is refused while parsing, so runPdf is called only with one of the
  // two names or with the option left out.
  pdf.add_option("--printer", request->printer,
                 "The printer language of the stream, escp or pcl (default: told from the "
                 "stream's own codes)")
      ->check(CLI::IsMember({"escp", "pcl"}));
  return [request] { return runPdf(*request, processEnvironment, std::cin); };
}

// The numbered settings are read as numbers, checked against their range, and kept as the
// digits the options hold.
struct PrintNumbers {
  // Each stays unset when its option is not given, and digitOf carries that through, so the
  // settings can tell "not given" from a chosen number.
  std::optional<int> layout;
  std::optional<int> supportLayout;
  std::optional<int> printerType;
};

// Gives a single character, so the number must lie between 0 and 9. The ranges declared in
// addPrint, at most 7, see to that: 3 becomes '3', whereas 12 would become a character that is not
// a digit.
std::optional<char> digitOf(const std::optional<int>& number) {
  if (!number) return std::nullopt;
  return static_cast<char>('0' + *number);
}

Runner addPrint(CLI::App& print) {
  auto request = std::make_shared<PrintRequest>();
  auto numbers = std::make_shared<PrintNumbers>();
  print
      .add_option("FILE", request->files,
                  "The return files (NAME.NY9), printed one after the other into the output")
      ->required();
  print
      .add_option("-o,--output", request->output,
                  "Where the print goes: a .pdf file gets a PDF document, any other file the "
                  "printer stream, - standard output (a file is replaced if it exists)")
      ->required();
  print.add_option("--layout", numbers->layout, "Layout variant of the main forms, 1 to 4")
      ->check(CLI::Range(1, 4));
  print
      .add_option("--support-layout", numbers->supportLayout,
                  "Layout variant of the other forms, 1 to 3")
      ->check(CLI::Range(1, 3));
  print.add_option("--printer-type", numbers->printerType, "Printer type, 1 to 7 (5: HP LaserJet)")
      ->check(CLI::Range(1, 7));
  print.add_flag("--page-file", request->settings.buildPageFile,
                 "Build a page file (one copy, layout variant 2) instead of printing");
  print.add_option("--copies", request->settings.copies, "Number of copies, 1 to 9")
      ->check(CLI::Range(1, 9));
  // take_all gathers the values of a repeated option instead of keeping one of them, so --form
  // given twice leaves two entries.
  print
      .add_option("--form", request->forms,
                  "Print only this form (catalogue file name such as IT201, or title); may be "
                  "given several times")
      ->take_all();
  // The digits are made here and not in addPrint itself, because the numbers are still unset while
  // the options are being declared.
  return [request, numbers] {
    request->settings.mainFormLayout = digitOf(numbers->layout);
    request->settings.supportFormLayout = digitOf(numbers->supportLayout);
    request->settings.printerType = digitOf(numbers->printerType);
    return runPrint(*request, processEnvironment, std::cout);
  };
}

// Has a second level of subcommands under one Runner. All three requests are created up front, but
// only the one belonging to the parsed subcommand is filled and used.
Runner addFederal(CLI::App& federal) {
  auto show = std::make_shared<FederalShowRequest>();
  auto import = std::make_shared<FederalImportRequest>();
  auto set = std::make_shared<FederalSetRequest>();
  // Exactly one is required, so "federal" alone is a parse error and ends with the usage status.
  // The Runner depends on this when it takes set for granted after ruling out show and import.
  federal.require_subcommand(1);
  CLI::App* shown = federal.add_subcommand(
      "show",
      "Print each federal copy of federal returns with its form, and every field with "
      "its name, caption and value");
  shown->add_option("FILE", show->files, "The federal return files (NAME.R89)")->required();
  shown->add_flag("--json", show->json,
                  "Print the JSON document federal import takes (one a line for several files)");
  CLI::App* imported = federal.add_subcommand(
      "import", "Build a federal return file from the JSON document federal show --json prints");
  imported->add_option("DATA", import->data, "The JSON document, or - for standard input")
      ->required();
  imported->add_option("-o,--output", import->output, "The federal return file to write (NAME.R89)")
      ->required();
  imported->add_flag("--force", import->force, "Replace the output file when it exists");
  CLI::App* changed = federal.add_subcommand(
      "set", "Change fields of a federal return file, each checked against its kind and range");
  changed->add_option("FILE", set->file, "The federal return file (NAME.R89)")->required();
  changed
      ->add_option("ASSIGNMENT", set->assignments,
                   "NAME=VALUE: the field by its name (see federal show); amounts as 1234.56")
      ->required();
  changed
      ->add_option("--copy", set->copy,
                   "The copy of the file, 1 for the first (default: the one copy whose form has "
                   "the field)")
      ->check(numberedFromOne("copies"));
  // The App pointers are plain ones owned by the parent command. They hold because runCommandLine
  // keeps its App alive until the Runner has returned.
  return [shown, imported, show, import, set] {
    if (shown->parsed()) {
      return runOnStandardOutput(
          [&](std::ostream& out) { return runFederalShow(*show, processEnvironment, out); },
          EXIT_FILE_ERROR);
    }
    if (imported->parsed()) return runFederalImport(*import, processEnvironment, std::cin);
    return runFederalSet(*set, processEnvironment);
  };
}

Runner addCheck(CLI::App& check) {
  auto request = std::make_shared<CheckRequest>();
  check.add_option("FILE", request->files, "The return files (NAME.NY9)")->required();
  check.add_flag("--json", request->json,
                 "Print one JSON document a return (one a line for several files)");
  return [request] {
    // A failed write gives 1, the same status as a return with a problem; the write error line on
    // standard error tells the two apart.
    return runOnStandardOutput(
        [&](std::ostream& out) { return runCheck(*request, processEnvironment, out); },
        EXIT_FILE_ERROR);
  };
}

// A subcommand as the parser knows it: its name, what it does, its exit statuses, and how its
// options are added. Adding a subcommand is adding a row to SUBCOMMANDS.
struct Subcommand {
  const char* name;
  const char* summary;
  // Only text for --help. The real statuses come from the run functions and from runCommandLine,
  // so the wording has to be kept in step by hand.
  const char* exitStatus;
  // Called while the parser is being built, before any argument is read; the Runner it returns is
  // what does the work later.
  Runner (*addOptions)(CLI::App& command);
  // The status of a file that cannot be read or written: diff keeps 1 for returns that differ.
  int fileErrorStatus = EXIT_FILE_ERROR;
};

// Rows that leave out the last value get EXIT_FILE_ERROR; diff is the one that sets its own. The
// names also appear, written out, in the message runCommandLine gives when no subcommand is named,
// so a new row calls for a change there too.
const Subcommand SUBCOMMANDS[] = {
    {"show", "Print every copy of returns, line by line as the form reads, then the result line",
     "0 success, 1 a file cannot be read or is damaged, or the output cannot be written, 2 a "
     "usage error, 8 the program cannot start. With several files, the worst of them.",
     addShow},
    {"recalc", "Recalculate returns fully and save each back with the program's atomic save",
     "0 success, 1 a file cannot be read, is damaged or cannot be written, 2 a usage error, 8 "
     "the program cannot start. With several files, the worst of them.",
     addRecalc},
    {"set", "Change lines of a saved return, checked as on the screen, recalculate and save",
     "0 success, 1 the file cannot be read, is damaged or cannot be written, or a value is "
     "refused (the file is then left as it was), 2 a usage error, 8 the program cannot start.",
     addSet},
    {"diff", "Print the lines whose values differ between two returns, and both result lines",
     "0 the returns are equal, 1 they differ, 2 trouble: a file cannot be read or is damaged, "
     "the output cannot be written, or a usage error; 8 the program cannot start.",
     addDiff, DIFF_TROUBLE},
    {"prime", "Start a new return, prime it from a federal return as F3 does, and save it",
     "0 success, 1 the federal file cannot be read or is damaged, or the output exists or "
     "cannot be written, 2 a usage error, 8 the program cannot start.",
     addPrime},
    {"import", "Build a return from the JSON document show --json prints, and save it",
     "0 success, 1 the document cannot be read or does not fit the forms, or the output "
     "exists or cannot be written, 2 a usage error, 8 the program cannot start.",
     addImport},
    {"pdf", "Render a print stream (the .LDT file of a print run) as a PDF document",
     "0 success, 1 the stream cannot be read or the document cannot be written, 2 a usage "
     "error.",
     addPdf},
    {"print",
     "Recalculate returns and print them as F7 does, one after the other into a file, a PDF "
     "document or standard output, with the print settings of RO89.OPT changed by the options",
     "0 success, 1 a return cannot be read or is damaged, or the output cannot be written, 2 "
     "a usage error, 8 the program cannot start. With several files, the worst of them.",
     addPrint},
    {"federal", "Show, build and change federal return files (NAME.R89), the files prime reads",
     "0 success, 1 a file cannot be read, is damaged or cannot be written, a value is refused "
     "or the document does not fit the federal forms, 2 a usage error, 8 the program cannot "
     "start. With several files, the worst of them.",
     addFederal},
    {"check",
     "Recalculate returns and list what each must still answer or mend before it is filed, one "
     "finding a line",
     "0 no return has a problem (notes only, or no findings), 1 a return has a problem, or a "
     "file cannot be read or is damaged, or the output cannot be written, 2 a usage error, 8 "
     "the program cannot start. With several files, the worst of them.",
     addCheck},
};

// The match is exact. The result points into SUBCOMMANDS, which lets runCommandLine compare rows
// by address; null tells it to build every subcommand.
const Subcommand* findSubcommand(std::string_view name) {
  for (const Subcommand& subcommand : SUBCOMMANDS) {
    if (name == subcommand.name) return &subcommand;
  }
  return nullptr;
}

void describe(CLI::App& app) {
  app.description(
      "New York State personal income tax return for 1989. Started without arguments it runs "
      "on the terminal; the subcommands below work on return files without it.");
  app.footer(
      "Exit status: 0 success, 1 a file cannot be read, is damaged or cannot be written, 2 a "
      "usage error, 8 the program cannot start (diff: 1 the returns differ, 2 trouble); "
      "SUBCOMMAND --help gives each one's.\nSee nytax89(1).");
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

}  // namespace

// Builds the parser, parses, then runs, in that order. Each Runner must exist before parsing,
// because creating it is what declares the options. Parse errors are dealt with by CLI11's own
// exit, and errors of the run by the handlers at the end.
int runCommandLine(int argc, char** argv) {
  CLI::App app;
  app.name(PROGRAM_NAME);
  describe(app);
  // A command line that starts with a subcommand's name builds that subcommand's options
  // alone; any other (--help, --version, a mistake) builds them all, for the list of
  // subcommands and the same messages.
  const Subcommand* named = findSubcommand(argc > 1 ? argv[1] : "");
  // Keeps each row beside its Runner, since after parsing the row is still needed for its name and
  // its file error status.
  std::vector<std::pair<const Subcommand*, Runner>> built;
  for (const Subcommand& subcommand : SUBCOMMANDS) {
    // "show R.NY9" builds one subcommand here, and --help as first argument builds all ten.
    if (named != nullptr && named != &subcommand) continue;
    CLI::App* command = app.add_subcommand(subcommand.name, subcommand.summary);
    command->footer(std::string("Exit status: ") + subcommand.exitStatus + "\nSee nytax89(1).");
    built.emplace_back(&subcommand, subcommand.addOptions(*command));
  }
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // --help and --version also arrive as a ParseError, with a code of 0. exit prints the text and
    // returns the code; CLI11's various nonzero codes are reduced to the single usage status.
    return app.exit(error) == 0 ? EXIT_SUCCESS_STATUS : EXIT_USAGE_ERROR;
  }
  // Only subcommands that were built are asked about, because CLI11 throws when given a name that
  // was not added to it.
  const auto chosen = std::find_if(built.begin(), built.end(), [&app](const auto& entry) {
    return app.got_subcommand(entry.first->name);
  });
  // Parsing accepts zero subcommands, so their absence is noticed only here.
  if (chosen == built.end()) {
    return report(
        "a subcommand is required (show, recalc, set, diff, prime, import, print, pdf, "
        "federal or check); see --help",
        EXIT_USAGE_ERROR);
  }
  const int fileErrorStatus = chosen->first->fileErrorStatus;
  // From here on a signal that ends the run takes the run's files with it.
  platform::installSignalCleanup();
  try {
    // CommandFailure is itself a std::exception, so its handler has to stand before the general
    // one; otherwise the status it carries would be lost.
    return chosen->second();
  } catch (const CommandFailure& failure) {
    const int status = failure.exitStatus();
    // Only the file error status is translated. For diff, 1 becomes DIFF_TROUBLE so that it cannot
    // be taken for "the returns differ"; a usage status of 2 passes through unchanged.
    return report(failure.what(), status == EXIT_FILE_ERROR ? fileErrorStatus : status);
  } catch (const FatalStartupError& error) {
    return report(error.what(), EXIT_FATAL);
  } catch (const std::exception& error) {
    // Whatever else is thrown, such as a failed allocation, is reported with the subcommand's file
    // error status instead of ending the program uncaught.
    return report(error.what(), fileErrorStatus);
  }
}

}  // namespace nytax::cli
