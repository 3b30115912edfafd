/*
 * Loads a regular and a bold face, opens a cairo PDF surface and passes the bytes cairo makes to
 * the caller's write function. Texts are gathered until the font changes or the page ends, while
 * lines extend cairo's path and are stroked together at the page's end. The drawing calls report
 * no errors: these stay in cairo's status or in outOfMemory_ until endPage() or finish() asks
 * good(). Each page needs its endPage() before finish(), which does not draw what is still
 * gathered.
 */
#include "cairo_document.h"

#include <cairo-pdf.h>

#include "module_failure.h"
#include "platform/utf8.h"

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
  // The larger of the two faces' values, so that the extent holds for regular and bold text alike.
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
  // Destroying a surface that was not finished finishes it, which can still call writeBytes(); the
  // caller's closure must therefore outlive the document.
  if (surface_ != nullptr) cairo_surface_destroy(surface_);
}

bool CairoDocument::begin(const Nytax89PdfSetup& setup, Nytax89PdfFailure* failure) {
  // cairo keeps `this` for writeBytes(), so the object has to stay at one address; it lives on the
  // heap and cannot be copied.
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
  // Asked first, because cairo's own status can still be good when the memory ran out outside
  // cairo.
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
  // With a pitch of 6, a face advance of 0.6 em and a size of 12, the scale is 10 across and 12
  // down, so the glyphs are drawn narrower than their design.
  cairo_matrix_init_scale(&matrix, advance / face.advance(), size);
  cairo_set_font_matrix(context_, &matrix);
  font_ = &face;
  fontSize_ = size;
  fontAdvance_ = advance;
}

// Each glyph at its own place on the grid, with the characters it stands for, so that the
// document's text is the text printed. Texts of one font that follow each other go to cairo
// in one call; a text of another font first draws those gathered.
void CairoDocument::showText(const Nytax89PdfText& text) {
  if (outOfMemory_ || cairo_status(context_) != CAIRO_STATUS_SUCCESS) return;
  FontFace& face = text.bold ? *bold_ : *regular_;
  // The first text after a drawing comes here too, as drawTexts() leaves the face null; for the
  // same reason the fields are set after that call.
  if (texts_.face != &face || texts_.size != text.size || texts_.advance != text.advance) {
    drawTexts();
    texts_.face = &face;
    texts_.size = text.size;
    texts_.advance = text.advance;
  }
  for (size_t i = 0; i < text.count; ++i) {
    const size_t before = texts_.utf8.size();
    platform::appendUtf8(texts_.utf8, text.characters[i]);
    // Places are reckoned from the text's start, so rounding does not add up: x 100 with advance 6
    // gives 100, 106, 112.
    texts_.glyphs.push_back({face.glyph(text.characters[i]), text.x + i * text.advance, text.y});
    // One cluster ties a character's UTF-8 bytes to its one glyph, for example 2 bytes for 'é'.
    // cairo wants the clusters to add up to exactly the bytes and glyphs passed.
    texts_.clusters.push_back({static_cast<int>(texts_.utf8.size() - before), 1});
  }
}

void CairoDocument::drawTexts() {
  if (texts_.face != nullptr && !texts_.glyphs.empty()) {
    useFont(*texts_.face, texts_.size, texts_.advance);
    cairo_show_text_glyphs(context_, texts_.utf8.data(), static_cast<int>(texts_.utf8.size()),
                           texts_.glyphs.data(), static_cast<int>(texts_.glyphs.size()),
                           texts_.clusters.data(), static_cast<int>(texts_.clusters.size()),
                           cairo_text_cluster_flags_t{});
  }
  texts_.face = nullptr;
  texts_.glyphs.clear();
  texts_.clusters.clear();
  texts_.utf8.clear();
}

void CairoDocument::strokeLine(double x0, double x1, double y) {
  if (cairo_status(context_) != CAIRO_STATUS_SUCCESS) return;
  // The move starts a new subpath, so lines stay separate although one cairo_stroke() draws them
  // all.
  cairo_move_to(context_, x0, y);
  cairo_line_to(context_, x1, y);
  linesToStroke_ = true;
}

bool CairoDocument::endPage(Nytax89PdfFailure* failure) {
  if (!good(failure)) return false;
  // The last run of text is still waiting here and must reach cairo before cairo_show_page().
  // Lines are stroked after it and so lie over the text.
  drawTexts();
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
  // Finishing writes the rest of the document through writeBytes(), so a write can still fail here
  // and the status is asked once more.
  cairo_surface_finish(surface_);
  return good(failure);
}

cairo_status_t CairoDocument::writeBytes(void* closure, const unsigned char* bytes,
                                         unsigned int length) {
  const auto* document = static_cast<const CairoDocument*>(closure);
  // The caller's function answers 0 for success. Anything else becomes a cairo status, which
  // good() reports later.
  return document->write_(document->closure_, bytes, length) == 0 ? CAIRO_STATUS_SUCCESS
                                                                  : CAIRO_STATUS_WRITE_ERROR;
}

}  // namespace nytax::render::module
