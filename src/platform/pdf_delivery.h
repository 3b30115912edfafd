#pragma once
// Delivering a print run to a port that makes PDF files ("pdf:FOLDER").
#include <filesystem>
#include <functional>
#include <string_view>

#include "platform/port_result.h"
#include "platform/print_spool.h"

namespace nytax::platform {

// Turns the printer stream in `stream` into the PDF file `pdf`, written as `partial` (the
// delivery puts it in place). Rendering belongs to the render layer, whose renderer the
// start of the program hands to the ports.
using PdfRenderer = std::function<PortResult(const std::filesystem::path& stream,
                                             const std::filesystem::path& partial,
                                             const std::filesystem::path& pdf)>;

// The PDF file a run named `runName` becomes in `folder`: the run's DOS base name (blanks
// dropped, upper case) with ".PDF". Empty when the name is not a valid DOS name.
std::filesystem::path pdfFileFor(const std::filesystem::path& folder, std::string_view runName);

// Renders the run into "NAME.PDF" in `folder`. The renderer writes a hidden file beside it
// that replaces the PDF file only once rendered, so a failed rendering leaves any earlier
// file of that name whole.
PortResult deliverToPdf(const PrintSpool& spool, const std::filesystem::path& folder,
                        std::string_view runName, const PdfRenderer& renderer);

}  // namespace nytax::platform
