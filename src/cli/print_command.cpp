// `print`: return files recalculated and printed as F7 prints each into a file, every form
// or the named ones, without pause or question, one after the other into one file, one PDF
// document or standard output.
#include <algorithm>
#include <cctype>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

#include "calc/recalculation.h"
#include "cli/command_failure.h"
#include "cli/commands.h"
#include "cli/form_selection.h"
#include "cli/headless_session.h"
#include "cli/host_file.h"
#include "cli/host_return.h"
#include "cli/pdf_output_file.h"
#include "cli/return_batch.h"
#include "cli/too_large_report.h"
#include "platform/cp437_text.h"
#include "platform/output_file.h"
#include "print/print_return.h"
#include "print/print_screen.h"
#include "print/print_settings.h"
#include "print/print_sink.h"
#include "print/printer_codes.h"
#include "render/pdf_output.h"

namespace nytax::cli {
namespace {

constexpr const char* STANDARD_OUTPUT = "-";

// Nothing to show and nobody to answer; what did not print as asked goes to standard
// error under the name of the return.
class CommandPrintScreen : public QuietPrintScreen {
 public:
  explicit CommandPrintScreen(const std::string& file) : file_(file) {}
  void report(std::string_view message) override {
    reportError(file_ + ": " + std::string(message));
  }

 private:
  const std::string& file_;
};

void applySettings(Options& options, const PrintSettingsRequest& settings) {
  auto& flags = options.printFlags;
  if (settings.mainFormLayout) flags[MAIN_FORM_LAYOUT] = *settings.mainFormLayout;
  if (settings.supportFormLayout) flags[SUPPORT_FORM_LAYOUT] = *settings.supportFormLayout;
  if (settings.printerType) options.printerType = *settings.printerType;
  if (settings.buildPageFile) flags[BUILD_PAGE_FILE] = 'Y';
  if (settings.copies) flags[COPIES_TO_PRINT] = static_cast<char>('0' + *settings.copies);
  // The run goes into the output as F7 into the return's file, and waits for no one.
  flags[PRINT_TO_FILE] = 'Y';
  flags[PAUSE_EACH_PAGE] = 'N';
}

bool endsInPdf(const std::string& output) {
  if (output.size() < 4) return false;
  std::string extension = output.substr(output.size() - 4);
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return extension == ".pdf";
}

std::string trimmed(std::string_view text) {
  const size_t end = text.find_last_not_of(" \0", std::string_view::npos, 2);
  return end == std::string_view::npos ? "" : std::string(text.substr(0, end + 1));
}

// The return's name and description, as the return list shows them.
std::string returnTitle(const Session& session) {
  const std::string name = trimmed({session.returnName.data(), session.returnName.size()});
  const std::string description =
      trimmed({session.returnDescription.data(), session.returnDescription.size()});
  return platform::utf8FromCp437(description.empty() ? name : name + " - " + description);
}

// The print of every return that printed, one after the other, and the document's title:
// the one return's own, or the returns' names.
struct PrintedReturns {
  std::string stream;
  std::vector<std::string> titles;
  std::vector<std::string> names;
  // Forms and statements printed, over all the returns.
  int copies = 0;
  // EXIT_FILE_ERROR once a return printed without some of what was asked of it.
  int incomplete = EXIT_SUCCESS_STATUS;

  std::string title() const {
    if (titles.size() == 1) return titles.front();
    std::string joined;
    for (const std::string& name : names) joined += (joined.empty() ? "" : ", ") + name;
    return joined;
  }
};

// "RO89.OPT line D position 2 (layout for the main form) is missing: 1 is used for this run".
void warnOfDefault(const PrintSettingDefault& taken) {
  std::string where = std::string("RO89.OPT line ") + taken.line;
  if (taken.position > 0) where += " position " + std::to_string(taken.position);
  const std::string fault = taken.missing ? "is missing" : "is not " + taken.allowed;
  const std::string value = taken.value.empty() ? "none" : taken.value;
  reportError(where + " (" + taken.name + ") " + fault + ": " + value + " is used for this run");
}

// The settings of the run: those of "RO89.OPT" changed by the command line, and the
// default for each one the file holds no valid value for (the file itself is not written).
void settleSettings(Options& options, const PrintSettingsRequest& settings) {
  applySettings(options, settings);
  for (const PrintSettingDefault& taken : restoreInvalidPrintSettings(options)) {
    warnOfDefault(taken);
  }
}

// A form named on the command line that the return has no copy of is told, and the return
// counts as printed without all that was asked.
void requireNamedForms(const Session& session, const std::vector<int>& formTypes,
                       const std::vector<std::string>& names, const HostFile& file,
                       PrintedReturns& printed) {
  for (size_t i = 0; i < formTypes.size(); ++i) {
    if (session.formTypes[formTypes[i]].copyCount > 0) continue;
    reportError(file.argument + ": --form " + names[i] + ": the return has no such form");
    printed.incomplete = EXIT_FILE_ERROR;
  }
}

// The open return recalculated and printed as F7 prints it into a file; a return with a
// line too large to compute is not printed.
std::string printOpenReturn(Session& session, const PrintRequest& request, const HostFile& file,
                            PrintedReturns& printed) {
  recalculateAll(session);
  requireComputedInRange(session, file.argument);
  selectNamedForms(session, request.forms);
  MemorySink sink;
  CommandPrintScreen screen(file.argument);
  PrintRun& run = session.run;
  run.sink = &sink;
  run.screen = &screen;
  run.printerCodes = buildPrinterCodes(session.options.printerType);
  printReturn(session);
  run.sink = nullptr;
  run.screen = &run.quietScreen;
  printed.copies += run.copiesPrinted;
  if (run.copiesLeftOut > 0) printed.incomplete = EXIT_FILE_ERROR;
  return std::move(sink.bytes);
}

// The files the command reads, which its output must never replace.
std::vector<platform::FileIdentity> inputsOf(const std::vector<std::string>& files) {
  std::vector<platform::FileIdentity> inputs;
  for (const std::string& file : files) {
    if (const auto identity = platform::fileIdentity(file)) inputs.push_back(*identity);
  }
  return inputs;
}

void commit(platform::OutputFile& output) {
  if (!output.commit()) throw CommandFailure(EXIT_FILE_ERROR, output.failure());
}

void writeOutput(const PrintRequest& request, const PrintedReturns& printed,
                 platform::OutputFile& output, const platform::Environment& environment,
                 std::ostream& out) {
  const std::string& stream = printed.stream;
  if (request.output == STANDARD_OUTPUT) {
    out.write(stream.data(), static_cast<std::streamsize>(stream.size()));
    out.flush();
    if (!out) throw CommandFailure(EXIT_FILE_ERROR, "standard output cannot be written");
    return;
  }
  if (endsInPdf(request.output)) {
    const render::PdfRequest pdf{printed.title(), {}};
    writePdfFile(output, request.output, [&](const render::PdfBytes& out) {
      return render::writePdf(stream, pdf, environment, out);
    });
    return;
  }
  output.write(stream);
  commit(output);
}

}  // namespace

int runPrint(const PrintRequest& request, const platform::Environment& environment,
             std::ostream& out) {
  if (request.output.empty()) failOnUsage("--output: the file name is empty");
  const bool toStandardOutput = request.output == STANDARD_OUTPUT;
  // The output is refused before any work when it would replace an input or a file of
  // the program's own; the file it replaces stays as it is until the run is complete.
  platform::OutputFile output;
  if (!toStandardOutput && !output.open(request.output, inputsOf(request.files))) {
    throw CommandFailure(EXIT_FILE_ERROR, output.failure());
  }
  HeadlessSession headless(environment);
  // A form name the catalogue does not hold is one usage error, not one for every file.
  const std::vector<int> formTypes = namedFormTypes(headless.session(), request.forms);
  settleSettings(headless.session().options, request.settings);
  PrintedReturns printed;
  const int status = runOnEachFile(
      headless, request.files, toStandardOutput, [&](HeadlessSession& s, const HostFile& file) {
        loadHostReturn(s, file);
        Session& session = s.session();
        requireNamedForms(session, formTypes, request.forms, file, printed);
        printed.stream += printOpenReturn(session, request, file, printed);
        printed.titles.push_back(returnTitle(session));
        printed.names.push_back(platform::utf8FromCp437(file.baseName));
      });
  // Nothing is written when nothing printed: an output is never left empty or replaced by
  // nothing.
  if (printed.copies > 0) writeOutput(request, printed, output, environment, out);
  return std::max(status, printed.incomplete);
}

}  // namespace nytax::cli
