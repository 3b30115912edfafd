#include "font_files.h"

#include <fontconfig/fontconfig.h>

#include "module_failure.h"

namespace nytax::render::module {
namespace {

constexpr const char* REGULAR_FACE = "DejaVu Sans Mono";
constexpr const char* BOLD_FACE = "DejaVu Sans Mono:bold";

bool matchFace(FcConfig* configuration, const char* name, FontFile& file,
               Nytax89PdfFailure* failure) {
  FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(name));
  FcPattern* match = nullptr;
  if (configuration != nullptr && pattern != nullptr &&
      FcConfigSubstitute(configuration, pattern, FcMatchPattern)) {
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    match = FcFontMatch(configuration, pattern, &result);
  }
  FcChar8* path = nullptr;
  const bool found = match != nullptr &&
                     FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch &&
                     path != nullptr;
  if (found) {
    file.path = reinterpret_cast<const char*>(path);
    if (FcPatternGetInteger(match, FC_INDEX, 0, &file.index) != FcResultMatch) file.index = 0;
  } else {
    fail(failure, NYTAX89_PDF_FONT_FAILURE, name, "fontconfig finds no font");
  }
  if (match != nullptr) FcPatternDestroy(match);
  if (pattern != nullptr) FcPatternDestroy(pattern);
  return found;
}

struct MatchedFaces {
  FontFiles files;
  bool found = false;
  Nytax89PdfFailure failure{};
};

// What fontconfig finds, asked once a process: reading the user's font configuration is
// most of the cost of finding a font, and the answer does not change while a return is
// printed.
const MatchedFaces& matchedFaces() {
  static const MatchedFaces matched = [] {
    MatchedFaces faces;
    FcConfig* configuration = FcInitLoadConfigAndFonts();
    faces.found = matchFace(configuration, REGULAR_FACE, faces.files.regular, &faces.failure) &&
                  matchFace(configuration, BOLD_FACE, faces.files.bold, &faces.failure);
    if (configuration != nullptr) FcConfigDestroy(configuration);
    return faces;
  }();
  return matched;
}

}  // namespace

bool findFontFiles(const char* folder, FontFiles& files, Nytax89PdfFailure* failure) {
  if (folder != nullptr) {
    const std::string prefix = std::string(folder) + "/";
    files.regular = {prefix + "DejaVuSansMono.ttf", 0};
    files.bold = {prefix + "DejaVuSansMono-Bold.ttf", 0};
    return true;
  }
  const MatchedFaces& matched = matchedFaces();
  if (!matched.found) {
    *failure = matched.failure;
    return false;
  }
  files = matched.files;
  return true;
}

}  // namespace nytax::render::module
