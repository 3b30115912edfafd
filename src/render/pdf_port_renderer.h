#pragma once
// The renderer of the "pdf:FOLDER" printer ports: the spooled run as a PDF document. The
// platform layer knows no rendering; whoever starts the program hands it this one.
#include "platform/drive_map.h"
#include "platform/pdf_delivery.h"

namespace nytax::render {

// Renders the stream file, block by block, into the PDF file, titled with the run's name.
// `environment` gives the creation date and font folder settings (pdf_output.h).
platform::PdfRenderer pdfPortRenderer(const platform::Environment& environment);

}  // namespace nytax::render
