#include "cli/pdf_output_file.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "cli/command_failure.h"
#include "platform/replacement_file.h"
#include "render/pdf_file_bytes.h"

namespace nytax::cli {
namespace {

[[noreturn]] void failAfterDiscarding(platform::ReplacementFile& file, const std::string& output,
                                      int error) {
  platform::discardReplacement(file);
  failOnFile(output, std::strerror(error));
}

}  // namespace

void writePdfFile(const std::string& output, const PdfMaking& make) {
  platform::ReplacementFile file;
  if (!platform::openReplacement(output, file)) failOnFile(output, std::strerror(errno));
  render::PdfFileBytes bytes(file.descriptor);
  std::optional<render::PdfFailure> failure;
  try {
    failure = make(bytes.receiver());
    if (!failure) bytes.flush();
  } catch (...) {
    // The stream could not be read, or the like: the output stays as it was.
    platform::discardReplacement(file);
    throw;
  }
  if (bytes.error() != 0) failAfterDiscarding(file, output, bytes.error());
  if (failure) {
    platform::discardReplacement(file);
    throw CommandFailure(EXIT_FILE_ERROR, failure->message(output));
  }
  if (::fsync(file.descriptor) != 0) failAfterDiscarding(file, output, errno);
  const int descriptor = file.descriptor;
  file.descriptor = -1;
  if (::close(descriptor) != 0) failAfterDiscarding(file, output, errno);
  if (!platform::putReplacementInPlace(file, true)) failOnFile(output, std::strerror(errno));
}

}  // namespace nytax::cli
