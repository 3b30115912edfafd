// `prime`: a new resident or nonresident return primed from a federal return file as F3
// primes it (which recalculates it), saved as a new return file.
#include <cstring>
#include <filesystem>

#include "forms/message_numbers.h"
#include "cli/command_failure.h"
#include "cli/commands.h"
#include "cli/headless_session.h"
#include "cli/host_file.h"
#include "cli/host_return.h"
#include "cli/shown_message.h"
#include "forms/form_copies.h"
#include "program.h"
#include "returns/federal_priming.h"
#include "menu/main_menu.h"
#include "ui/messages.h"

namespace nytax::cli {
namespace {


void requireExtension(const HostFile& file, const char* extension, const char* role) {
  if (file.extension != extension) {
    failOnUsage(file.argument + ": the " + role + " must be a file NAME" + extension);
  }
}

void refuseExisting(const HostFile& output) {
  std::error_code error;
  if (std::filesystem::exists(output.host, error)) {
    failOnFile(output.argument, "exists already (--force replaces it)");
  }
}

void startReturn(HeadlessSession& session, int formType) {
  Program& program = session.program();
  session.openWorkFile('1');
  clearReturn(program);
  if (startNewReturn(program, formType)) return;
  failOnFile(program.formTypes[formType].fileName ? program.formTypes[formType].fileName : "",
             shownMessage(program, messageText(MESSAGE_SCREEN_NOT_AVAILABLE) + 1));
}

// The federal file is found as F3 finds it: in the federal folder of the options, under the
// return's name.
void primeFrom(HeadlessSession& session, const HostFile& federal) {
  Program& program = session.program();
  Options& options = program.options;
  options.federalPath.fill('\0');
  std::memcpy(options.federalPath.data(), federal.folder.data(), federal.folder.size());
  nameReturn(program, federal);
  requireSameFile(program.files(), federal);
  if (primeReturn(program)) return;
  failWithShownMessage(program, federal, "cannot be primed from", readProblem(federal));
}

}  // namespace

int runPrime(const PrimeRequest& request, const platform::Environment& environment) {
  HeadlessSession session(environment);
  const HostFile federal = mapHostFile(session.drives(), request.federalFile);
  const HostFile output = mapHostFile(session.drives(), request.output);
  requireExtension(federal, ".R89", "federal return");
  requireExtension(output, ".NY9", "output");
  if (!request.force) refuseExisting(output);
  startReturn(session, request.nonresident ? FORM_NONRESIDENT : FORM_RESIDENT);
  primeFrom(session, federal);
  saveHostReturn(session, output, false);
  return EXIT_SUCCESS_STATUS;
}

}  // namespace nytax::cli
