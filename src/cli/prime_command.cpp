// `prime`: a new resident or nonresident return primed from a federal return file as F3
// primes it (which recalculates it), saved as a new return file.
#include <cstring>

#include "cli/command_failure.h"
#include "cli/commands.h"
#include "cli/headless_session.h"
#include "cli/host_file.h"
#include "cli/host_return.h"
#include "cli/new_return.h"
#include "forms/form_copies.h"
#include "returns/federal_priming.h"
#include "session/session.h"

namespace nytax::cli {
namespace {

// The federal file is found as F3 finds it: in the federal folder of the options, under the
// return's name.
void primeFrom(HeadlessSession& headless, const HostFile& federal) {
  Session& session = headless.session();
  Options& options = session.options;
  options.federalPath.fill('\0');
  std::memcpy(options.federalPath.data(), federal.folder.data(), federal.folder.size());
  nameReturn(session, federal);
  requireSameFile(session.files(), federal);
  if (primeReturn(session)) return;
  failWithShownMessage(session, federal, "cannot be primed from", readProblem(federal));
}

}  // namespace

int runPrime(const PrimeRequest& request, const platform::Environment& environment) {
  HeadlessSession headless(environment);
  const HostFile federal = mapHostFile(headless.drives(), request.federalFile);
  const HostFile output = mapHostFile(headless.drives(), request.output);
  requireExtension(federal, ".R89", "federal return");
  requireExtension(output, ".NY9", "output");
  if (!request.force) refuseExisting(output);
  startReturn(headless, request.nonresident ? FORM_NONRESIDENT : FORM_RESIDENT);
  primeFrom(headless, federal);
  saveHostReturn(headless, output, false);
  return EXIT_SUCCESS_STATUS;
}

}  // namespace nytax::cli
