#pragma once
// The typeface of the PDF pages: DejaVu Sans Mono, whose glyphs cover the PC character
// set (box drawing, shades, arrows), regular and bold. The folder is found when the build
// is configured; NYTAX89_FONT_DIR in the environment names another.
#include <filesystem>
#include <string>

#include "platform/drive_map.h"

namespace nytax::print {

struct PdfFontFiles {
  std::filesystem::path regular;
  std::filesystem::path bold;
};

PdfFontFiles pdfFontFiles(const platform::Environment& environment);

// "PATH: what is wrong" for the first file that cannot be read or is no TrueType font,
// empty when both are fine. The PDF library trusts the tables of a font file, so a file
// that is not a whole font never reaches it.
std::string fontFileProblem(const PdfFontFiles& fonts);

}  // namespace nytax::print
