#pragma once
// A PDF document on cairo's PDF surface, drawn page by page: each page is handed to cairo
// when it ends, and cairo writes the document's bytes as it goes. cairo's status is looked
// at after every page and at the end; a document whose status is bad draws nothing more.
//
// The texts of a page that follow each other in one font are gathered and drawn in one
// call: cairo's work on a text (an operation of the page to record, replay and measure, and
// a text matrix to set for each change of font) is then done once for the whole run of that
// font rather than once a text. The page's content holds its texts in the order they were
// printed, so that a reader that copies the text in content order copies it as printed.
#include <cairo.h>

#include <memory>
#include <string>
#include <vector>

#include "font_face.h"
#include "render/pdf_module_interface.h"

namespace nytax::render::module {

class CairoDocument {
 public:
  // Nothing, with `failure` filled, when the fonts or the surface cannot be had.
  static std::unique_ptr<CairoDocument> open(const Nytax89PdfSetup& setup,
                                             Nytax89PdfFontExtent& extent,
                                             Nytax89PdfFailure* failure);
  ~CairoDocument();
  CairoDocument(const CairoDocument&) = delete;
  CairoDocument& operator=(const CairoDocument&) = delete;

  void showText(const Nytax89PdfText& text);
  void strokeLine(double x0, double x1, double y);
  bool endPage(Nytax89PdfFailure* failure);
  bool finish(Nytax89PdfFailure* failure);
  // A text could not be drawn for want of memory: the document has failed.
  void runOutOfMemory() { outOfMemory_ = true; }

 private:
  CairoDocument(const Nytax89PdfSetup& setup, std::unique_ptr<FontFace> regular,
                std::unique_ptr<FontFace> bold);
  bool begin(const Nytax89PdfSetup& setup, Nytax89PdfFailure* failure);
  // The glyphs of one font gathered on the page, each with its characters.
  struct FontTexts {
    FontFace* face = nullptr;
    double size = 0;
    double advance = 0;
    std::vector<cairo_glyph_t> glyphs;
    std::vector<cairo_text_cluster_t> clusters;
    std::string utf8;
  };

  bool good(Nytax89PdfFailure* failure) const;
  void drawTexts();
  void useFont(FontFace& face, double size, double advance);
  static cairo_status_t writeBytes(void* closure, const unsigned char* bytes, unsigned int length);

  Nytax89PdfWrite write_;
  void* closure_;
  double lineWidth_;
  std::unique_ptr<FontFace> regular_;
  std::unique_ptr<FontFace> bold_;
  cairo_surface_t* surface_ = nullptr;
  cairo_t* context_ = nullptr;
  bool linesToStroke_ = false;
  bool outOfMemory_ = false;
  // The font in use, set again only when a text needs another.
  const FontFace* font_ = nullptr;
  double fontSize_ = 0;
  double fontAdvance_ = 0;
  // The texts gathered and not yet drawn; their room is kept from one run to the next, so
  // that a page mostly allocates nothing.
  FontTexts texts_;
};

}  // namespace nytax::render::module

// The type the table's functions hand out.
struct Nytax89PdfDocument {
  std::unique_ptr<nytax::render::module::CairoDocument> document;
};
