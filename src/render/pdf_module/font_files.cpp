#include "font_files.h"

#include "font_match_cache.h"
#include "fontconfig_match.h"

namespace nytax::render::module {
namespace {

struct MatchedFaces {
  FontFiles files;
  bool found = false;
  Nytax89PdfFailure failure{};
};

MatchedFaces matchFaces(const char* cacheFile) {
  MatchedFaces faces;
  if (cacheFile != nullptr) {
    if (const std::optional<FontFiles> cached = cachedFontMatch(cacheFile)) {
      faces.files = *cached;
      faces.found = true;
      return faces;
    }
  }
  FontMatch match;
  faces.found = matchWithFontconfig(match, &faces.failure);
  if (!faces.found) return faces;
  faces.files = match.files;
  if (cacheFile != nullptr) keepFontMatch(cacheFile, match);
  return faces;
}

// What fontconfig finds, asked once a process: reading the user's font configuration is
// most of the cost of finding a font, and the answer does not change while a return is
// printed.
const MatchedFaces& matchedFaces(const char* cacheFile) {
  static const MatchedFaces matched = matchFaces(cacheFile);
  return matched;
}

}  // namespace

bool findFontFiles(const char* folder, const char* cacheFile, FontFiles& files,
                   Nytax89PdfFailure* failure) {
  if (folder != nullptr) {
    const std::string prefix = std::string(folder) + "/";
    files.regular = {prefix + "DejaVuSansMono.ttf", 0};
    files.bold = {prefix + "DejaVuSansMono-Bold.ttf", 0};
    return true;
  }
  const MatchedFaces& matched = matchedFaces(cacheFile);
  if (!matched.found) {
    *failure = matched.failure;
    return false;
  }
  files = matched.files;
  return true;
}

}  // namespace nytax::render::module
