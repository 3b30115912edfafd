#include "cli/pdf_output_file.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "cli/command_failure.h"
#include "platform/replacement_file.h"

namespace nytax::cli {
namespace {

bool writeAll(int descriptor, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      if (written == 0) errno = ENOSPC;
      return false;
    }
    bytes.remove_prefix(static_cast<size_t>(written));
  }
  return true;
}

[[noreturn]] void failAfterDiscarding(platform::ReplacementFile& file, const std::string& output,
                                      int error) {
  platform::discardReplacement(file);
  failOnFile(output, std::strerror(error));
}

}  // namespace

void writePdfFile(const std::string& output, const PdfMaking& make) {
  platform::ReplacementFile file;
  if (!platform::openReplacement(output, file)) failOnFile(output, std::strerror(errno));
  int writeError = 0;
  const render::PdfBytes out = [&file, &writeError](std::string_view bytes) {
    if (writeAll(file.descriptor, bytes)) return true;
    writeError = errno;
    return false;
  };
  std::optional<render::PdfFailure> failure;
  try {
    failure = make(out);
  } catch (...) {
    // The stream could not be read, or the like: the output stays as it was.
    platform::discardReplacement(file);
    throw;
  }
  if (writeError != 0) failAfterDiscarding(file, output, writeError);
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
