#include "font_files.h"

#include <fontconfig/fontconfig.h>

#include "module_failure.h"

namespace nytax::render::module {
namespace {

constexpr const char* REGULAR_FACE = "DejaVu Sans Mono";
constexpr const char* BOLD_FACE = "DejaVu Sans Mono:bold";

// The user's font configuration, read once a process (reading it is most of the cost of
// finding a font) and given back at the end of the process.
class FontConfiguration {
 public:
  FontConfiguration() : configuration_(FcInitLoadConfigAndFonts()) {}
  ~FontConfiguration() {
    if (configuration_ != nullptr) FcConfigDestroy(configuration_);
  }
  FontConfiguration(const FontConfiguration&) = delete;
  FontConfiguration& operator=(const FontConfiguration&) = delete;
  FcConfig* get() const { return configuration_; }

 private:
  FcConfig* configuration_;
};

FcConfig* fontConfiguration() {
  static const FontConfiguration configuration;
  return configuration.get();
}

bool matchFace(const char* name, FontFile& file, Nytax89PdfFailure* failure) {
  FcConfig* configuration = fontConfiguration();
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

}  // namespace

bool findFontFiles(const char* folder, FontFiles& files, Nytax89PdfFailure* failure) {
  if (folder != nullptr) {
    const std::string prefix = std::string(folder) + "/";
    files.regular = {prefix + "DejaVuSansMono.ttf", 0};
    files.bold = {prefix + "DejaVuSansMono-Bold.ttf", 0};
    return true;
  }
  return matchFace(REGULAR_FACE, files.regular, failure) &&
         matchFace(BOLD_FACE, files.bold, failure);
}

}  // namespace nytax::render::module
