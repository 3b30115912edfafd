#pragma once
// The file a PDF document of `pdf` or `print` goes into. The document is made by the render
// layer, which hands its bytes on as it makes them; this is the one place that writes them,
// so that the rules for the output file live here alone.
#include <functional>
#include <optional>
#include <string>

#include "render/pdf_failure.h"
#include "render/pdf_writer.h"

namespace nytax::cli {

// Makes the document into the given bytes' receiver; no failure when it was made.
using PdfMaking = std::function<std::optional<render::PdfFailure>(const render::PdfBytes& out)>;

// Writes the document into `output`, replacing the file in one step once it is complete:
// a document that fails leaves the output as it was and no file beside it. Throws the
// command's failure ("OUTPUT: why").
void writePdfFile(const std::string& output, const PdfMaking& make);

}  // namespace nytax::cli
