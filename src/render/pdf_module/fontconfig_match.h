#pragma once
// The two faces as fontconfig finds them for "DejaVu Sans Mono" and its bold face, with the
// user's font settings applied as fc-match applies them, and what that answer was made
// from: every configuration file and folder fontconfig read and the folders they lie in,
// the configuration files of the user's that it would read if they were there, every font
// folder it scanned (named or found inside one, there or not) and the two font files.
#include <time.h>

#include <string>
#include <vector>

#include "font_files.h"

namespace nytax::render::module {

struct FontMatch {
  FontFiles files;
  std::vector<std::string> sources;
  // When fontconfig began to read its configuration.
  timespec askedAt{};
};

// False with `failure` filled when fontconfig finds no font at all.
bool matchWithFontconfig(FontMatch& match, Nytax89PdfFailure* failure);

}  // namespace nytax::render::module
