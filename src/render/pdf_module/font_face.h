#pragma once
// One face of the PDF pages, loaded by FreeType and checked before a page is drawn with
// it: FreeType must load it, it must have outlines, a glyph for every character the
// pages can print, and horizontal metrics its glyphs fit (cairo's font subsetting reads
// them as they stand). cairo draws with it; the FreeType face lives as long as cairo's.
#include <cairo.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdint>
#include <memory>
#include <vector>

#include "font_files.h"

namespace nytax::render::module {

class FontFace {
 public:
  // Nothing, with `failure` filled, when the face cannot be used.
  static std::unique_ptr<FontFace> load(const FontFile& file, const uint32_t* required,
                                        size_t requiredCount, Nytax89PdfFailure* failure);
  ~FontFace();
  FontFace(const FontFace&) = delete;
  FontFace& operator=(const FontFace&) = delete;

  cairo_font_face_t* cairoFace() const { return cairoFace_; }
  unsigned long glyph(uint32_t character) const;
  // In ems: the advance of a digit, and how far the glyphs reach above and below the
  // baseline.
  double advance() const { return advance_; }
  double ascent() const { return ascent_; }
  double descent() const { return descent_; }

 private:
  FontFace(FT_Face face, cairo_font_face_t* cairoFace, std::vector<uint32_t> glyphs);

  FT_Face face_;
  cairo_font_face_t* cairoFace_;
  // By code point, the glyph of every character the pages can print, looked up as the face
  // is checked; any other is looked up as it comes.
  std::vector<uint32_t> glyphs_;
  double advance_ = 0;
  double ascent_ = 0;
  double descent_ = 0;
};

}  // namespace nytax::render::module
