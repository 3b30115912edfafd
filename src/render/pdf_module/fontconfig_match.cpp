/*
 * Asks fontconfig for the regular and the bold face and lists the paths the answer depends on.
 * Both questions and the list use one configuration, loaded for this call and destroyed at its
 * end, so whatever is to outlast it is copied into strings first. The sources are gathered only
 * when both faces were found.
 */
#include "fontconfig_match.h"

#include <fontconfig/fontconfig.h>

#include <cstdlib>
#include <filesystem>
#include <set>

#include "module_failure.h"

namespace nytax::render::module {
namespace {

constexpr const char* REGULAR_FACE = "DejaVu Sans Mono";
constexpr const char* BOLD_FACE = "DejaVu Sans Mono:bold";

bool matchFace(FcConfig* configuration, const char* name, FontFile& file,
               Nytax89PdfFailure* failure) {
  FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(name));
  FcPattern* match = nullptr;
  // The configuration's rules and then the defaults must be filled into the pattern before
  // FcFontMatch compares it with the fonts. A configuration that did not load ends as the same
  // failure as no match.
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
    // The path belongs to `match`, so it is copied before the pattern is destroyed below.
    file.path = reinterpret_cast<const char*>(path);
    if (FcPatternGetInteger(match, FC_INDEX, 0, &file.index) != FcResultMatch) file.index = 0;
  } else {
    fail(failure, NYTAX89_PDF_FONT_FAILURE, name, "fontconfig finds no font");
  }
  if (match != nullptr) FcPatternDestroy(match);
  if (pattern != nullptr) FcPatternDestroy(pattern);
  return found;
}

// The paths in the order they are added, each once.
class Sources {
 public:
  void add(const std::string& path) {
    // insert() tells whether the path is new, so a repeated one keeps its first place.
    if (!path.empty() && seen_.insert(path).second) paths_.push_back(path);
  }
  void addList(FcStrList* list, bool withFolders) {
    if (list == nullptr) return;
    while (const FcChar8* entry = FcStrListNext(list)) {
      const std::string path = reinterpret_cast<const char*>(entry);
      add(path);
      // A file added to or removed from the folder changes the folder's own times.
      if (withFolders) add(std::filesystem::path(path).parent_path().string());
    }
    FcStrListDone(list);
  }
  // Moves the paths out, so it is the last call on the object.
  std::vector<std::string> take() { return std::move(paths_); }

 private:
  std::set<std::string> seen_;
  std::vector<std::string> paths_;
};

std::string variable(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

// The places of a user's own configuration that fontconfig's own configuration includes
// where they exist: a file put there later changes the answer.
void addUserConfiguration(Sources& sources) {
  const std::string home = variable("HOME");
  std::string configHome = variable("XDG_CONFIG_HOME");
  // With HOME=/home/u and no XDG_CONFIG_HOME, the first path added is
  // /home/u/.config/fontconfig/conf.d.
  if (configHome.empty() && !home.empty()) configHome = home + "/.config";
  if (!configHome.empty()) {
    sources.add(configHome + "/fontconfig/conf.d");
    sources.add(configHome + "/fontconfig/fonts.conf");
  }
  if (!home.empty()) {
    sources.add(home + "/.fonts.conf.d");
    sources.add(home + "/.fonts.conf");
  }
}

std::vector<std::string> sourcesOf(FcConfig* configuration, const FontFiles& files) {
  Sources sources;
  sources.addList(FcConfigGetConfigFiles(configuration), true);
  addUserConfiguration(sources);
  sources.addList(FcConfigGetFontDirs(configuration), false);
  sources.add(files.regular.path);
  sources.add(files.bold.path);
  return sources.take();
}

}  // namespace

bool matchWithFontconfig(FontMatch& match, Nytax89PdfFailure* failure) {
  // Taken before the load, so that a source changed while fontconfig reads counts as unsettled in
  // keepFontMatch.
  clock_gettime(CLOCK_REALTIME, &match.askedAt);
  FcConfig* configuration = FcInitLoadConfigAndFonts();
  // The bold face is not asked for once the regular one fails, so `failure` names the first face
  // that was missing.
  const bool found = matchFace(configuration, REGULAR_FACE, match.files.regular, failure) &&
                     matchFace(configuration, BOLD_FACE, match.files.bold, failure);
  if (found) match.sources = sourcesOf(configuration, match.files);
  if (configuration != nullptr) FcConfigDestroy(configuration);
  return found;
}

}  // namespace nytax::render::module
