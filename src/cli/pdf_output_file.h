#pragma once
// The file a PDF document of `pdf` or `print` goes into. The document is made by the render
// layer, which hands its bytes on as it makes them; this is the one place that writes them,
// so that the rules for the output file live here alone.
#include <functional>
#include <optional>
#include <string>

#include "platform/output_file.h"
#include "render/pdf_failure.h"
#include "render/pdf_writer.h"

namespace nytax::cli {

// Makes the document into the given bytes' receiver; no failure when it was made.
using PdfMaking = std::function<std::optional<render::PdfFailure>(const render::PdfBytes& out)>;

// Writes the document into the opened `file` (output_file.h says what an output may be)
// and completes it: a document that fails leaves the output as it was and no file beside
// it. Throws the command's failure ("OUTPUT: why"); `output` is the name the user gave.
void writePdfFile(platform::OutputFile& file, const std::string& output, const PdfMaking& make);

}  // namespace nytax::cli
