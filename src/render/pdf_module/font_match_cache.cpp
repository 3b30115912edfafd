/*
 * Keeps the font answer as lines of text and gives it back only while everything it rested on is
 * the same. Writer and reader build the setting and source lines with the same functions, so
 * checking a cache is mostly comparing strings: the reader makes each line afresh and takes any
 * difference as no answer. Trouble on either side stays quiet: the reader returns nothing and the
 * writer gives up.
 */
#include "font_match_cache.h"

#include <fcntl.h>
#include <fontconfig/fontconfig.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

namespace nytax::render::module {
namespace {

constexpr const char* LAYOUT = "nytax89 font match 1";
constexpr const char* FACE = "face ";
constexpr const char* SOURCE = "source ";
constexpr const char* END = "end";
// Bounds what cacheText allocates: a file of more than 1,048,576 bytes is no answer.
constexpr size_t LARGEST_CACHE = 1 << 20;
// File systems keep time stamps to the second or two: a source changed this shortly
// before fontconfig read it may be changed again with no later time stamp.
constexpr time_t SETTLING_SECONDS = 2;

// What fontconfig reads of the environment, for where its configuration, fonts and
// language are.
constexpr const char* FONTCONFIG_VARIABLES[] = {
    "FONTCONFIG_FILE", "FONTCONFIG_PATH", "FONTCONFIG_SYSROOT", "HOME",
    "XDG_CONFIG_HOME", "XDG_DATA_HOME",   "XDG_DATA_DIRS",      "XDG_CACHE_HOME",
    "FC_LANG",         "LC_ALL",          "LC_CTYPE",           "LANG",
};

// The first lines of the file: its layout, fontconfig's version and the environment.
std::vector<std::string> settingLines() {
  std::vector<std::string> lines = {LAYOUT, "fontconfig " + std::to_string(FcGetVersion())};
  for (const char* name : FONTCONFIG_VARIABLES) {
    std::string line = std::string("env ") + name;
    // Unset and empty stay apart: an unset HOME gives "env HOME", an empty one "env HOME=".
    if (const char* value = std::getenv(name)) line.append("=").append(value);
    lines.push_back(std::move(line));
  }
  return lines;
}

std::string stateText(const struct stat* status) {
  if (status == nullptr) return "absent";
  char text[160];
  // The change time is there because a program can set a file's modification time back, but not
  // its change time. The text holds no space, which sourceHolds relies on to find the path.
  std::snprintf(text, sizeof text, "%ju:%ju:%jd:%jd.%09ld:%jd.%09ld",
                static_cast<uintmax_t>(status->st_dev), static_cast<uintmax_t>(status->st_ino),
                static_cast<intmax_t>(status->st_size),
                static_cast<intmax_t>(status->st_mtim.tv_sec), status->st_mtim.tv_nsec,
                static_cast<intmax_t>(status->st_ctim.tv_sec), status->st_ctim.tv_nsec);
  return text;
}

// The path stands last because it may hold spaces itself.
std::string sourceLine(const std::string& path, const struct stat* status) {
  return SOURCE + stateText(status) + " " + path;
}

// The source's line as it stands now.
std::string currentSourceLine(const std::string& path) {
  struct stat status {};
  return sourceLine(path, ::stat(path.c_str(), &status) == 0 ? &status : nullptr);
}

std::string faceLine(const FontFile& file) {
  return FACE + std::to_string(file.index) + " " + file.path;
}

bool parseFace(std::string_view line, FontFile& file) {
  if (line.substr(0, std::string_view(FACE).size()) != FACE) return false;
  line.remove_prefix(std::string_view(FACE).size());
  const size_t space = line.find(' ');
  // For "face 0 /f/a.ttf" the rest is "0 /f/a.ttf", so the space is at 1, the index is 0 and the
  // path is what follows. A line with nothing after the space is refused.
  if (space == std::string_view::npos || space + 1 == line.size()) return false;
  const auto [stop, error] = std::from_chars(line.data(), line.data() + space, file.index);
  // The number must reach right up to the space, so "0x /f/a.ttf" fails.
  if (error != std::errc() || stop != line.data() + space || file.index < 0) return false;
  file.path = std::string(line.substr(space + 1));
  return true;
}

// The source line still describes its file: the path is what follows the state.
bool sourceHolds(std::string_view line) {
  if (line.substr(0, std::string_view(SOURCE).size()) != SOURCE) return false;
  const size_t space = line.find(' ', std::string_view(SOURCE).size());
  if (space == std::string_view::npos) return false;
  // Only the path is taken out of the line; the recorded state is checked by building the whole
  // line again from the file's state now.
  return currentSourceLine(std::string(line.substr(space + 1))) == line;
}

// The user's own, that no one else may change: the cache names the font files to open.
bool ownedByUser(const struct stat& status) {
  return status.st_uid == ::geteuid() && (status.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

std::optional<std::string> cacheText(const std::string& cacheFile) {
  struct stat folder {};
  // A bare file name has an empty parent path, for which stat fails, so it gives no answer.
  if (::stat(std::filesystem::path(cacheFile).parent_path().c_str(), &folder) != 0 ||
      !ownedByUser(folder)) {
    return std::nullopt;
  }
  // A symbolic link in the file's place is not opened. The checks below go through the descriptor,
  // so they concern the very file that is read, even if the name is given to another meanwhile.
  const int descriptor = ::open(cacheFile.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (descriptor < 0) return std::nullopt;
  struct stat status {};
  std::optional<std::string> text;
  if (::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode) && ownedByUser(status) &&
      static_cast<size_t>(status.st_size) <= LARGEST_CACHE) {
    text.emplace();
    text->resize(static_cast<size_t>(status.st_size));
    size_t read = 0;
    while (read < text->size()) {
      const ssize_t count = ::read(descriptor, text->data() + read, text->size() - read);
      if (count < 0 && errno == EINTR) continue;
      if (count <= 0) break;
      read += static_cast<size_t>(count);
    }
    // A file that shrank or failed while being read leaves a shorter text; the test for the end
    // line in cachedFontMatch then refuses it.
    text->resize(read);
  }
  ::close(descriptor);
  return text;
}

// The views point into `text`, which must outlive them. "a\nb\n" and "a\nb" both give two lines,
// so cachedFontMatch looks at the last character itself.
std::vector<std::string_view> linesOf(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const size_t end = text.find('\n');
    if (end == std::string_view::npos) {
      lines.push_back(text);  // a last line cut short
      break;
    }
    lines.push_back(text.substr(0, end));
    text.remove_prefix(end + 1);
  }
  return lines;
}

// Tries the deepest folder first and climbs only while a parent is missing; a path that is its own
// parent ends the climb. EEXIST counts as made, also when another process was quicker. Mode 0700
// lets a new folder pass ownedByUser.
bool makeFolder(const std::filesystem::path& folder) {
  if (::mkdir(folder.c_str(), 0700) == 0 || errno == EEXIST) return true;
  if (errno != ENOENT || folder.parent_path() == folder) return false;
  return makeFolder(folder.parent_path()) &&
         (::mkdir(folder.c_str(), 0700) == 0 || errno == EEXIST);
}

bool writeAll(int descriptor, std::string_view text) {
  while (!text.empty()) {
    const ssize_t count = ::write(descriptor, text.data(), text.size());
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) return false;
    text.remove_prefix(static_cast<size_t>(count));
  }
  return true;
}

void replaceFile(const std::string& cacheFile, const std::string& text) {
  if (!makeFolder(std::filesystem::path(cacheFile).parent_path())) return;
  // Lies in the same folder so that the rename stays within one file system, where it replaces the
  // old cache at once: a reader sees the old file or the new one, never half of one.
  std::string beside = cacheFile + ".XXXXXX";
  const int descriptor = ::mkostemp(beside.data(), O_CLOEXEC);
  if (descriptor < 0) return;
  const bool written = writeAll(descriptor, text);
  // Closing comes first because a write error may show only there; the rename happens only once
  // all the text was taken.
  if (::close(descriptor) != 0 || !written || ::rename(beside.c_str(), cacheFile.c_str()) != 0) {
    ::unlink(beside.c_str());
  }
}

// Changed before `time`, less the settling time.
bool settledBefore(const struct stat& status, const timespec& time) {
  // Whole seconds are compared: with `time` at 1000, a change at 997 is settled and one at 998 is
  // not.
  return status.st_ctim.tv_sec < time.tv_sec - SETTLING_SECONDS;
}

}  // namespace

std::optional<FontFiles> cachedFontMatch(const std::string& cacheFile) {
  const std::optional<std::string> text = cacheText(cacheFile);
  if (!text) return std::nullopt;
  const std::vector<std::string_view> lines = linesOf(*text);
  const std::vector<std::string> settings = settingLines();
  // The settings, two faces, the sources and the end.
  if (lines.size() < settings.size() + 3 || lines.back() != END || text->back() != '\n') {
    return std::nullopt;
  }
  for (size_t i = 0; i < settings.size(); ++i) {
    if (lines[i] != settings[i]) return std::nullopt;
  }
  FontFiles files;
  if (!parseFace(lines[settings.size()], files.regular) ||
      !parseFace(lines[settings.size() + 1], files.bold)) {
    return std::nullopt;
  }
  // Stops short of the end line. One source that differs is enough to drop the answer.
  for (size_t i = settings.size() + 2; i + 1 < lines.size(); ++i) {
    if (!sourceHolds(lines[i])) return std::nullopt;
  }
  return files;
}

void keepFontMatch(const std::string& cacheFile, const FontMatch& match) {
  std::vector<std::string> lines = settingLines();
  lines.push_back(faceLine(match.files.regular));
  lines.push_back(faceLine(match.files.bold));
  for (const std::string& source : match.sources) {
    struct stat status {};
    const bool there = ::stat(source.c_str(), &status) == 0;
    // A missing source has no time stamps to settle; it is kept as "absent", and its line changes
    // when the file appears.
    if (there && !settledBefore(status, match.askedAt)) return;
    lines.push_back(sourceLine(source, there ? &status : nullptr));
  }
  std::string text;
  for (const std::string& line : lines) {
    // A line break in a path or an environment value would read back as two lines.
    if (line.find('\n') != std::string::npos) return;
    text += line + "\n";
  }
  replaceFile(cacheFile, text + END + "\n");
}

}  // namespace nytax::render::module
