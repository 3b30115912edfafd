#include "cairo_document.h"

#include <cairo-pdf.h>

#include "module_failure.h"
#include "render/utf8_encoding.h"

namespace nytax::render::module {
namespace {

bool failedDocument(cairo_status_t status, Nytax89PdfFailure* failure) {
  fail(failure, NYTAX89_PDF_DOCUMENT_FAILURE, "", cairo_status_to_string(status));
  return false;
}

}  // namespace

std::unique_ptr<CairoDocument> CairoDocument::open(const Nytax89PdfSetup& setup,
                                                   Nytax89PdfFontExtent& extent,
                                                   Nytax89PdfFailure* failure) {
  FontFiles files;
  if (!findFontFiles(setup.fontFolder, setup.fontCacheFile, files, failure)) return nullptr;
  const uint32_t* required = setup.requiredGlyphs;
  const size_t count = setup.requiredGlyphCount;
  std::unique_ptr<FontFace> regular = FontFace::load(files.regular, required, count, failure);
  if (!regular) return nullptr;
  std::unique_ptr<FontFace> bold = FontFace::load(files.bold, required, count, failure);
  if (!bold) return nullptr;
  extent.ascent = std::max(regular->ascent(), bold->ascent());
  extent.descent = std::max(regular->descent(), bold->descent());
  std::unique_ptr<CairoDocument> document(
      new CairoDocument(setup, std::move(regular), std::move(bold)));
  if (!document->begin(setup, failure)) return nullptr;
  return document;
}

CairoDocument::CairoDocument(const Nytax89PdfSetup& setup, std::unique_ptr<FontFace> regular,
                             std::unique_ptr<FontFace> bold)
    : write_(setup.write),
      closure_(setup.closure),
      lineWidth_(setup.lineWidth),
      regular_(std::move(regular)),
      bold_(std::move(bold)) {}

CairoDocument::~CairoDocument() {
  if (context_ != nullptr) cairo_destroy(context_);
  if (surface_ != nullptr) cairo_surface_destroy(surface_);
}

bool CairoDocument::begin(const Nytax89PdfSetup& setup, Nytax89PdfFailure* failure) {
  surface_ =
      cairo_pdf_surface_create_for_stream(writeBytes, this, setup.pageWidth, setup.pageHeight);
  if (cairo_surface_status(surface_) != CAIRO_STATUS_SUCCESS) return good(failure);
  const std::pair<cairo_pdf_metadata_t, const char*> information[] = {
      {CAIRO_PDF_METADATA_TITLE, setup.title},
      {CAIRO_PDF_METADATA_SUBJECT, setup.subject},
      {CAIRO_PDF_METADATA_CREATOR, setup.creator},
      {CAIRO_PDF_METADATA_CREATE_DATE, setup.creationDate},
      {CAIRO_PDF_METADATA_MOD_DATE, setup.creationDate},
  };
  for (const auto& [entry, text] : information) {
    if (text != nullptr) cairo_pdf_surface_set_metadata(surface_, entry, text);
  }
  context_ = cairo_create(surface_);
  return good(failure);
}

bool CairoDocument::good(Nytax89PdfFailure* failure) const {
  if (outOfMemory_) return failedDocument(CAIRO_STATUS_NO_MEMORY, failure);
  const cairo_status_t surface = cairo_surface_status(surface_);
  if (surface != CAIRO_STATUS_SUCCESS) return failedDocument(surface, failure);
  if (context_ != nullptr && cairo_status(context_) != CAIRO_STATUS_SUCCESS) {
    return failedDocument(cairo_status(context_), failure);
  }
  return true;
}

// The font's width is scaled so that each glyph advances by the text's pitch.
void CairoDocument::useFont(FontFace& face, double size, double advance) {
  if (font_ == &face && fontSize_ == size && fontAdvance_ == advance) return;
  if (font_ != &face) cairo_set_font_face(context_, face.cairoFace());
  cairo_matrix_t matrix;
  cairo_matrix_init_scale(&matrix, advance / face.advance(), size);
  cairo_set_font_matrix(context_, &matrix);
  font_ = &face;
  fontSize_ = size;
  fontAdvance_ = advance;
}

// Each glyph at its own place on the grid, with the characters it stands for, so that the
// document's text is the text printed.
void CairoDocument::showText(const Nytax89PdfText& text) {
  if (outOfMemory_ || cairo_status(context_) != CAIRO_STATUS_SUCCESS || text.count == 0) return;
  FontFace& face = text.bold ? *bold_ : *regular_;
  useFont(face, text.size, text.advance);
  glyphs_.clear();
  clusters_.clear();
  utf8_.clear();
  for (size_t i = 0; i < text.count; ++i) {
    const size_t before = utf8_.size();
    appendUtf8(utf8_, text.characters[i]);
    glyphs_.push_back({face.glyph(text.characters[i]), text.x + i * text.advance, text.y});
    clusters_.push_back({static_cast<int>(utf8_.size() - before), 1});
  }
  cairo_show_text_glyphs(context_, utf8_.data(), static_cast<int>(utf8_.size()), glyphs_.data(),
                         static_cast<int>(glyphs_.size()), clusters_.data(),
                         static_cast<int>(clusters_.size()), cairo_text_cluster_flags_t{});
}

void CairoDocument::strokeLine(double x0, double x1, double y) {
  if (cairo_status(context_) != CAIRO_STATUS_SUCCESS) return;
  cairo_move_to(context_, x0, y);
  cairo_line_to(context_, x1, y);
  linesToStroke_ = true;
}

bool CairoDocument::endPage(Nytax89PdfFailure* failure) {
  if (!good(failure)) return false;
  if (linesToStroke_) {
    cairo_set_line_width(context_, lineWidth_);
    cairo_stroke(context_);
    linesToStroke_ = false;
  }
  cairo_show_page(context_);
  return good(failure);
}

bool CairoDocument::finish(Nytax89PdfFailure* failure) {
  if (!good(failure)) return false;
  cairo_surface_finish(surface_);
  return good(failure);
}

cairo_status_t CairoDocument::writeBytes(void* closure, const unsigned char* bytes,
                                         unsigned int length) {
  const auto* document = static_cast<const CairoDocument*>(closure);
  return document->write_(document->closure_, bytes, length) == 0 ? CAIRO_STATUS_SUCCESS
                                                                  : CAIRO_STATUS_WRITE_ERROR;
}

}  // namespace nytax::render::module
