#include "cli/pdf_output_file.h"

#include <cstring>

#include "cli/command_failure.h"
#include "render/pdf_file_bytes.h"

namespace nytax::cli {

void writePdfFile(platform::OutputFile& file, const std::string& output, const PdfMaking& make) {
  render::PdfFileBytes bytes(file.descriptor());
  // On any way out but the commit the output is given up (the file's destructor, for an
  // exception): the target stays as it was.
  const std::optional<render::PdfFailure> failure = make(bytes.receiver());
  if (!failure) bytes.flush();
  if (bytes.error() != 0) {
    file.discard();
    failOnFile(output, std::strerror(bytes.error()));
  }
  if (failure) {
    file.discard();
    throw CommandFailure(EXIT_FILE_ERROR, failure->message(output));
  }
  if (!file.commit()) throw CommandFailure(EXIT_FILE_ERROR, file.failure());
}

}  // namespace nytax::cli
