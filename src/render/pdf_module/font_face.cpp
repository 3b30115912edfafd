/*
 * Loads one face of a font file through FreeType, checks it and wraps it for cairo. load() first
 * tries the file itself, then opens the face, then has usable() check outlines, metrics, required
 * characters and digit width; the first check that fails fills the failure and ends the load. The
 * glyph table filled by the character check moves into the FontFace, where glyph() reads it. Sizes
 * are kept in ems, so the document can scale them to whatever text size it needs.
 */
#include "font_face.h"

#include <cairo-ft.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include FT_ADVANCES_H
#include FT_TRUETYPE_TABLES_H
#include FT_TRUETYPE_TAGS_H

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "freetype_error_text.h"
#include "module_failure.h"

namespace nytax::render::module {
namespace {

// One library for the process: cairo may keep a face in its caches after the document
// that loaded it, and a face needs its library.
FT_Library freetype() {
  // Made on the first call and kept; a failed start is kept as null too and not tried again.
  static FT_Library library = [] {
    FT_Library made = nullptr;
    return FT_Init_FreeType(&made) == 0 ? made : nullptr;
  }();
  return library;
}

bool refuse(const FontFile& file, const std::string& reason, Nytax89PdfFailure* failure) {
  fail(failure, NYTAX89_PDF_FONT_FAILURE, file.path, reason);
  return false;
}

// A folder or an unreadable file is told by the system, before FreeType tries it.
bool readableFile(const FontFile& file, Nytax89PdfFailure* failure) {
  const int descriptor = ::open(file.path.c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) return refuse(file, std::strerror(errno), failure);
  struct stat status {};
  // Opening a folder for reading succeeds, so the file's type has to be looked at separately.
  const bool regular = ::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode);
  ::close(descriptor);
  if (!regular)
    return refuse(file, std::strerror(S_ISDIR(status.st_mode) ? EISDIR : EINVAL), failure);
  return true;
}

std::string characterName(uint32_t character) {
  char name[16];
  // At least four digits: 0x41 gives "U+0041". Eight digits, the most 32 bits need, still fit in
  // the buffer.
  std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(character));
  return name;
}

// cairo copies the horizontal metrics of every glyph it embeds: the table must hold as
// many as the header says, for glyphs the face has.
bool metricsFit(FT_Face face, const FontFile& file, Nytax89PdfFailure* failure) {
  // Other formats have no hhea and hmtx tables to compare.
  if (!FT_IS_SFNT(face)) return true;
  const auto* header = static_cast<const TT_HoriHeader*>(FT_Get_Sfnt_Table(face, FT_SFNT_HHEA));
  FT_ULong tableLength = 0;
  // With no buffer and a length of 0, FreeType only reports how long the table is.
  if (header == nullptr || FT_Load_Sfnt_Table(face, TTAG_hmtx, 0, nullptr, &tableLength) != 0) {
    return refuse(file, "no horizontal metrics", failure);
  }
  const unsigned long metrics = header->number_Of_HMetrics;
  const unsigned long glyphs = static_cast<unsigned long>(face->num_glyphs);
  if (metrics == 0 || metrics > glyphs) {
    return refuse(
        file,
        std::to_string(metrics) + " horizontal metrics for " + std::to_string(glyphs) + " glyphs",
        failure);
  }
  // A full metric takes 4 bytes, an advance and a bearing; glyphs beyond those have a 2-byte
  // bearing only. 3 metrics for 10 glyphs need 12 + 14 = 26 bytes. The check above keeps the
  // subtraction from wrapping below zero.
  const unsigned long needed = 4 * metrics + 2 * (glyphs - metrics);
  if (needed > tableLength) {
    return refuse(file,
                  "horizontal metrics of " + std::to_string(tableLength) + " bytes, " +
                      std::to_string(needed) + " needed",
                  failure);
  }
  return true;
}

// Fills `glyphs`, by code point, with the glyph of each character.
bool coversCharacters(FT_Face face, const FontFile& file, const uint32_t* required, size_t count,
                      std::vector<uint32_t>& glyphs, Nytax89PdfFailure* failure) {
  // One entry for each code point up to the largest required: 65 and 90 give 91 entries. An empty
  // list is handled apart, since it has no largest element to read.
  glyphs.assign(count == 0 ? 0 : *std::max_element(required, required + count) + 1, 0);
  for (size_t i = 0; i < count; ++i) {
    glyphs[required[i]] = FT_Get_Char_Index(face, required[i]);
    // FreeType answers 0 for a character the face lacks, so 0 can also mark the unfilled entries
    // of the table.
    if (glyphs[required[i]] == 0) {
      return refuse(file, "no glyph for " + characterName(required[i]), failure);
    }
  }
  return true;
}

// In font units; a monospaced face's digits are as wide as all its glyphs.
FT_Fixed digitAdvance(FT_Face face) {
  FT_Fixed advance = 0;
  // FT_LOAD_NO_SCALE gives font units and needs no size set on the face.
  if (FT_Get_Advance(face, FT_Get_Char_Index(face, '0'), FT_LOAD_NO_SCALE, &advance) != 0) {
    return 0;
  }
  return advance;
}

bool usable(FT_Face face, const FontFile& file, const uint32_t* required, size_t count,
            std::vector<uint32_t>& glyphs, Nytax89PdfFailure* failure) {
  if (!FT_IS_SCALABLE(face)) return refuse(file, "no outlines", failure);
  if (!metricsFit(face, file, failure)) return false;
  if (!coversCharacters(face, file, required, count, glyphs, failure)) return false;
  // useFont() divides by the advance, so a zero must not get through.
  if (digitAdvance(face) <= 0) return refuse(file, "glyphs of no width", failure);
  return true;
}

void releaseFace(void* face) { FT_Done_Face(static_cast<FT_Face>(face)); }

}  // namespace

std::unique_ptr<FontFace> FontFace::load(const FontFile& file, const uint32_t* required,
                                         size_t requiredCount, Nytax89PdfFailure* failure) {
  if (!readableFile(file, failure)) return nullptr;
  FT_Library library = freetype();
  if (library == nullptr) {
    refuse(file, "FreeType cannot start", failure);
    return nullptr;
  }
  FT_Face face = nullptr;
  // `index` picks the face in a file that holds several.
  if (const FT_Error error = FT_New_Face(library, file.path.c_str(), file.index, &face)) {
    refuse(file, freetypeErrorText(error), failure);
    return nullptr;
  }
  std::vector<uint32_t> glyphs;
  if (!usable(face, file, required, requiredCount, glyphs, failure)) {
    FT_Done_Face(face);
    return nullptr;
  }
  // From here the cairo face owns the FreeType face and releases it with its last use.
  static const cairo_user_data_key_t FACE_KEY{};
  cairo_font_face_t* cairoFace = cairo_ft_font_face_create_for_ft_face(face, 0);
  cairo_status_t status = cairo_font_face_status(cairoFace);
  if (status == CAIRO_STATUS_SUCCESS) {
    // cairo tells user data apart by the key's address, which is why the key is static.
    status = cairo_font_face_set_user_data(cairoFace, &FACE_KEY, face, releaseFace);
  }
  if (status != CAIRO_STATUS_SUCCESS) {
    refuse(file, cairo_status_to_string(status), failure);
    // The FreeType face was not attached, so cairo will not release it; both are released here,
    // the cairo face first because it refers to the other.
    cairo_font_face_destroy(cairoFace);
    FT_Done_Face(face);
    return nullptr;
  }
  return std::unique_ptr<FontFace>(new FontFace(face, cairoFace, std::move(glyphs)));
}

FontFace::FontFace(FT_Face face, cairo_font_face_t* cairoFace, std::vector<uint32_t> glyphs)
    : face_(face), cairoFace_(cairoFace), glyphs_(std::move(glyphs)) {
  const double em = face->units_per_EM;
  // `em` is a double, so the divisions keep their fractions: 1229 of 2048 units is about 0.6.
  advance_ = digitAdvance(face) / em;
  ascent_ = face->ascender / em;
  // FreeType counts the descender as negative below the baseline: -410 of 2048 becomes about 0.2.
  descent_ = -face->descender / em;
}

// Gives up this object's reference only. Releasing face_ here as well would free it twice, or
// while cairo still uses it.
FontFace::~FontFace() { cairo_font_face_destroy(cairoFace_); }

unsigned long FontFace::glyph(uint32_t character) const {
  // A character past the table's end or with a 0 entry was not among the required ones and is
  // looked up now; the answer may be 0, the font's missing glyph.
  if (character < glyphs_.size() && glyphs_[character] != 0) return glyphs_[character];
  return FT_Get_Char_Index(face_, character);
}

}  // namespace nytax::render::module
