/*
 * Turns a print stream into a PDF file in stages: fonts, creation date, rendering, drawing,
 * writing. Each stage that fails ends the run with its own message, and since writing comes last,
 * an earlier failure leaves the output path untouched.
 */
#include "print/pdf_output.h"

#include "print/pdf_creation_date.h"
#include "print/pdf_document.h"
#include "print/pdf_file_write.h"

namespace nytax::print {
namespace {

PdfOutcome failed(std::string failure) { return PdfOutcome{false, std::move(failure)}; }

}  // namespace

PdfOutcome renderPrintStreamToPdf(std::string_view stream, const PdfRequest& request,
                                  const std::filesystem::path& output,
                                  const platform::Environment& environment) {
  PdfDocumentInfo info;
  info.title = request.title;
  info.fonts = pdfFontFiles(environment);
  // This message already begins with the path, as does the one from writing, so both are passed on
  // unchanged.
  if (std::string problem = fontFileProblem(info.fonts); !problem.empty()) {
    return failed(std::move(problem));
  }
  const PdfCreationTime creation = pdfCreationTime(environment);
  if (!creation.failure.empty()) return failed(creation.failure);
  info.creationTime = creation.seconds;
  const render::StreamFormat format =
      request.format ? *request.format : render::detectStreamFormat(stream);
  const PdfDocument document = buildPdfDocument(render::renderPrintStream(stream, format), info);
  if (!document.failure.empty()) {
    // The document's failure carries no path, so it is added here: the font at fault if one is
    // named, otherwise the output.
    const std::filesystem::path& subject =
        document.failedFile.empty() ? output : document.failedFile;
    return failed(subject.string() + ": " + document.failure);
  }
  if (std::string problem = writeFileInOneStep(output, document.bytes); !problem.empty()) {
    return failed(std::move(problem));
  }
  return PdfOutcome{true, ""};
}

}  // namespace nytax::print
