/*
 * Normalizes single path components to DOS form and compares them with search patterns. Names and
 * patterns are expected to pass through normalizeDosName first, since the matching neither checks
 * characters nor folds case. isDosVisibleName runs a host name through the same normalization and
 * accepts it only if nothing but case changed. No state is kept between calls.
 */
#include "platform/dos_names.h"

#include <array>

#include "platform/dos_files.h"

namespace nytax::platform {
namespace {

constexpr size_t NAME_LENGTH = 8;
constexpr size_t EXTENSION_LENGTH = 3;

// Takes an unsigned char so that bytes from 0x80 up cannot look like negative control characters;
// they are accepted.
bool isRefused(unsigned char c, bool allowWildcards) {
  if (c < 0x20 || c == 0x7F) return true;
  if (c == '*' || c == '?') return !allowWildcards;
  constexpr std::string_view refused = " \"+,./:;<=>[\\]|";
  return refused.find(static_cast<char>(c)) != std::string_view::npos;
}

// One part of the blank-padded 8 + 3 form.
void expandPart(std::string_view part, char* target, size_t width) {
  for (size_t i = 0; i < width; ++i) {
    if (i < part.size() && part[i] == '*') {
      // The star swallows the rest of its part, so "A*B" expands to A followed by seven '?'.
      for (; i < width; ++i) target[i] = '?';
      return;
    }
    target[i] = i < part.size() ? part[i] : ' ';
  }
}

std::array<char, NAME_LENGTH + EXTENSION_LENGTH> expandName(std::string_view text) {
  std::array<char, NAME_LENGTH + EXTENSION_LENGTH> form{};
  size_t dot = text.find('.');
  std::string_view base = text.substr(0, dot);
  std::string_view extension = dot == std::string_view::npos ? "" : text.substr(dot + 1);
  expandPart(base, form.data(), NAME_LENGTH);
  expandPart(extension, form.data() + NAME_LENGTH, EXTENSION_LENGTH);
  return form;
}

}  // namespace

std::string upperAscii(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) c = upperAscii(c);
  return upper;
}

int normalizeDosName(std::string_view component, bool allowWildcards, std::string& out) {
  size_t dot = component.find('.');
  std::string_view base = component.substr(0, dot);
  std::string_view extension =
      dot == std::string_view::npos ? std::string_view{} : component.substr(dot + 1);
  if (base.empty() || extension.find('.') != std::string_view::npos) {
    return DOS_PATH_NOT_FOUND;
  }
  // The whole component is checked before the cut, so a refused character past the eighth position
  // still fails.
  for (char c : component) {
    if (c != '.' && isRefused(static_cast<unsigned char>(c), allowWildcards)) {
      return DOS_PATH_NOT_FOUND;
    }
  }
  out = upperAscii(base.substr(0, NAME_LENGTH));
  if (!extension.empty()) {
    out += '.';
    out += upperAscii(extension.substr(0, EXTENSION_LENGTH));
  }
  return DOS_OK;
}

bool isDosVisibleName(std::string_view hostName) {
  std::string dosName;
  // "LONGNAME.TEXT" is cut to "LONGNAME.TEX", differs from its upper-case form and is therefore
  // not visible.
  return normalizeDosName(hostName, false, dosName) == DOS_OK && dosName == upperAscii(hostName);
}

bool matchesDosPattern(std::string_view pattern, std::string_view name) {
  auto wanted = expandName(pattern);
  auto have = expandName(name);
  for (size_t i = 0; i < wanted.size(); ++i) {
    if (wanted[i] != '?' && wanted[i] != have[i]) return false;
  }
  return true;
}

}  // namespace nytax::platform
