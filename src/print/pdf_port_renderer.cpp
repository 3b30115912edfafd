/*
 * Makes the function a printer port calls to turn a spooled stream file into a PDF. It reads the
 * whole stream, leaves the format to be detected, and passes any failure on as a "not ready" port
 * result with its text.
 */
#include "print/pdf_port_renderer.h"

#include <fstream>
#include <iterator>
#include <string>

#include "print/pdf_output.h"

namespace nytax::print {
namespace {

// The run's name from the file the delivery asks for: "NAME.PDF", or the hidden
// ".NAME.PDF.partial" it writes first.
std::string runNameOf(const std::filesystem::path& pdf) {
  // ".RUN1.PDF.partial" and "RUN1.PDF" both give "RUN1". Without dropping the leading dot, the cut
  // at the first dot would leave nothing.
  std::string name = pdf.filename().string();
  if (!name.empty() && name.front() == '.') name.erase(0, 1);
  return name.substr(0, name.find('.'));
}

}  // namespace

platform::PdfRenderer pdfPortRenderer(const platform::Environment& environment) {
  // The environment is captured by copy, because the renderer may be called after the caller's
  // reference has ended.
  return [environment](const std::filesystem::path& streamFile,
                       const std::filesystem::path& pdf) -> platform::PortResult {
    std::ifstream in(streamFile, std::ios::binary);
    if (!in.is_open()) {
      return platform::PortResult::notReady(streamFile.string() + ": the run cannot be read");
    }
    const std::string stream{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    PdfRequest request;
    request.title = runNameOf(pdf);
    const PdfOutcome outcome = renderPrintStreamToPdf(stream, request, pdf, environment);
    if (!outcome.written) return platform::PortResult::notReady(outcome.failure);
    return platform::PortResult::success();
  };
}

}  // namespace nytax::print
