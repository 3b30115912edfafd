#pragma once
// Where the two faces of the PDF pages are: in the folder the user named, or where
// fontconfig finds "DejaVu Sans Mono" and its bold face, with the user's font settings
// applied as fc-match applies them.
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

// False with `failure` filled when fontconfig finds no font at all.
bool findFontFiles(const char* folder, FontFiles& files, Nytax89PdfFailure* failure);

}  // namespace nytax::render::module
