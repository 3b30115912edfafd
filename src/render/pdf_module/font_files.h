#pragma once
// Where the two faces of the PDF pages are: in the folder the user named, or where
// fontconfig finds "DejaVu Sans Mono" and its bold face (fontconfig_match.h), its answer
// kept between runs in a cache file (font_match_cache.h).
#include <string>

#include "render/pdf_module_interface.h"

namespace nytax::render::module {

struct FontFile {
  std::string path;
  int index = 0;  // of the face in a font collection
};

struct FontFiles {
  FontFile regular;
  FontFile bold;
};

// False with `failure` filled when fontconfig finds no font at all. `cacheFile` is NULL
// where there is no cache.
bool findFontFiles(const char* folder, const char* cacheFile, FontFiles& files,
                   Nytax89PdfFailure* failure);

}  // namespace nytax::render::module
