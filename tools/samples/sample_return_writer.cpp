/*
 * Produces one sample file by taking a temporary session through fill, recalculation, description
 * and save, then copying the saved file to the host path. The save has to come after the other
 * steps to include their results. The copy has to be made while the session object lives, since
 * its destructor removes the folder.
 */
#include "samples/sample_return_writer.h"

#include <algorithm>
#include <string>

#include "calc/recalculation.h"
#include "returns/save_return.h"
#include "samples/return_filler.h"
#include "samples/sample_session.h"
#include "session/session.h"

namespace nytax::samples {
namespace {

// The name the return is saved under in the session's folder; a return file holds no name
// of its own, so the output may be called anything.
constexpr const char* SESSION_RETURN_NAME = "SAMPLE";

void describe(Session& session, const std::string& description) {
  // Pads with blanks and ends with a terminator. The description must be shorter than the array,
  // or it would replace the terminator.
  session.returnDescription.fill(' ');
  session.returnDescription.back() = '\0';
  std::copy(description.begin(), description.end(), session.returnDescription.begin());
}

}  // namespace

void writeSampleReturn(const ReturnSource& source, const std::filesystem::path& dataFolder,
                       const std::filesystem::path& output) {
  SampleSession sample(dataFolder, source.header.savedAt);
  Session& session = sample.session();
  fillReturn(session, source);
  recalculateAll(session);
  describe(session, source.header.description);
  const ReplaceQuestion overwrite = [](ReturnStore&, const std::string&, const std::string&) {
    return REPLACE_OVERWRITE;
  };
  if (!saveReturnAs(session, "C:", SESSION_RETURN_NAME, overwrite)) {
    throw SampleError(output.string() + ": " + shownMessage(session, "the return cannot be saved"));
  }
  std::error_code error;
  std::filesystem::copy_file(sample.folder() / (std::string(SESSION_RETURN_NAME) + ".NY9"), output,
                             std::filesystem::copy_options::overwrite_existing, error);
  // Rethrown as SampleError, the type that the tool's main reports.
  if (error) throw SampleError(output.string() + ": " + error.message());
}

}  // namespace nytax::samples
