#pragma once
// Rendered pages drawn as a PDF document: US Letter, the 80 columns of 1/10 inch a quarter
// inch from the left edge and the 66 lines of 1/6 inch from the top, in DejaVu Sans Mono
// (bold for double-struck and emphasised print), with the underlines stroked.
#include <ctime>
#include <string>
#include <vector>

#include "print/pdf_fonts.h"
#include "render/stream_render.h"

namespace nytax::print {

// Where the page's text area lies on the sheet, in PDF points.
constexpr double PDF_PAGE_WIDTH = 612;
constexpr double PDF_PAGE_HEIGHT = 792;
constexpr double PDF_LEFT_MARGIN = 18;
constexpr double PDF_TOP_MARGIN = 0;

struct PdfDocumentInfo {
  std::string title;  // UTF-8
  std::time_t creationTime = 0;
  PdfFontFiles fonts;
};

struct PdfDocument {
  std::string bytes;
  std::string failure;               // why no document was made; empty when it was
  std::filesystem::path failedFile;  // the font the failure is about, if it is about one
};

// An empty list of pages gives one blank page, so that the document is still one.
PdfDocument buildPdfDocument(const std::vector<render::RenderedPage>& pages,
                             const PdfDocumentInfo& info);

}  // namespace nytax::print
