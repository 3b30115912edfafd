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
#include "cli/return_batch.h"
#include "cli/too_large_report.h"
#include "print/pdf_file_write.h"
#include "print/pdf_output.h"
#include "print/pdf_utf8.h"
#include "print/print_return.h"
#include "print/print_screen.h"
#include "print/print_sink.h"
#include "print/printer_codes.h"

namespace nytax::cli {
namespace {

constexpr const char* STANDARD_OUTPUT = "-";

// Nothing to show and nobody to answer; what did not print as asked goes to standard
// error.
class CommandPrintScreen : public QuietPrintScreen {
 public:
  void report(std::string_view message) override { std::cerr << "nytax89: " << message << '\n'; }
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
std::string returnTitle(const Program& program) {
  const std::string name = trimmed({program.returnName.data(), program.returnName.size()});
  const std::string description =
      trimmed({program.returnDescription.data(), program.returnDescription.size()});
  return print::utf8FromPcText(description.empty() ? name : name + " - " + description);
}

// The print of every return that printed, one after the other, and the document's title:
// the one return's own, or the returns' names.
struct PrintedReturns {
  std::string stream;
  std::vector<std::string> titles;
  std::vector<std::string> names;

  std::string title() const {
    if (titles.size() == 1) return titles.front();
    std::string joined;
    for (const std::string& name : names) joined += (joined.empty() ? "" : ", ") + name;
    return joined;
  }
};

// The open return recalculated and printed as F7 prints it into a file; a return with a
// line too large to compute is not printed.
std::string printOpenReturn(Program& program, const PrintRequest& request, const HostFile& file) {
  recalculateAll(program);
  requireComputedInRange(program, file.argument);
  applySettings(program.options, request.settings);
  selectNamedForms(program, request.forms);
  MemorySink sink;
  CommandPrintScreen screen;
  PrintRun& run = program.print;
  run.sink = &sink;
  run.screen = &screen;
  run.printerCodes = buildPrinterCodes(program.options.printerType);
  printReturn(program);
  run.sink = nullptr;
  run.screen = &run.quietScreen;
  return std::move(sink.bytes);
}

void writeOutput(const PrintRequest& request, const PrintedReturns& printed,
                 const platform::Environment& environment, std::ostream& out) {
  const std::string& stream = printed.stream;
  if (request.output == STANDARD_OUTPUT) {
    out.write(stream.data(), static_cast<std::streamsize>(stream.size()));
    out.flush();
    if (!out) throw CommandFailure(EXIT_FILE_ERROR, "standard output cannot be written");
    return;
  }
  if (endsInPdf(request.output)) {
    print::PdfRequest pdf;
    pdf.title = printed.title();
    const print::PdfOutcome outcome =
        print::renderPrintStreamToPdf(stream, pdf, request.output, environment);
    if (!outcome.written) throw CommandFailure(EXIT_FILE_ERROR, outcome.failure);
    return;
  }
  const std::string failure = print::writeFileInOneStep(request.output, stream);
  if (!failure.empty()) throw CommandFailure(EXIT_FILE_ERROR, failure);
}

}  // namespace

int runPrint(const PrintRequest& request, const platform::Environment& environment,
             std::ostream& out) {
  if (request.output.empty()) failOnUsage("--output: the file name is empty");
  HeadlessSession session(environment);
  // A form name the catalogue does not hold is one usage error, not one for every file.
  namedFormTypes(session.program(), request.forms);
  PrintedReturns printed;
  const bool toStandardOutput = request.output == STANDARD_OUTPUT;
  const int status = runOnEachFile(session, request.files, toStandardOutput,
                                   [&](HeadlessSession& s, const HostFile& file) {
                                     loadHostReturn(s, file);
                                     Program& program = s.program();
                                     printed.stream += printOpenReturn(program, request, file);
                                     printed.titles.push_back(returnTitle(program));
                                     printed.names.push_back(print::utf8FromPcText(file.baseName));
                                   });
  // Nothing is written when no return printed: an output is never left empty or replaced
  // by nothing.
  if (!printed.titles.empty()) writeOutput(request, printed, environment, out);
  return status;
}

}  // namespace nytax::cli
