#pragma once
// DOS name rules for one path component: the characters DOS refuses, the 8.3 cut that
// DOS applies to long names and extensions, upper-casing, and the wildcard match of a
// directory search.
#include <string>
#include <string_view>

namespace nytax::platform {

// Upper-cases ASCII letters; other bytes are kept as they are.
constexpr char upperAscii(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}
std::string upperAscii(std::string_view text);

// Turns one component ("report.ny9", "LONGNAME.TEXT") into its DOS form ("REPORT.NY9",
// "LONGNAME.TEX"). A name DOS refuses (empty base name, more than one '.', a refused
// character, or '*' / '?' unless `allowWildcards`) gives DOS_PATH_NOT_FOUND; otherwise
// DOS_OK and `out` is set.
int normalizeDosName(std::string_view component, bool allowWildcards, std::string& out);

// Whether a host file name is one DOS shows as it stands (a valid 8.3 name, in any case).
bool isDosVisibleName(std::string_view hostName);

// The directory-search match: both are expanded to the 8 + 3 blank-padded form, '*'
// fills the rest of its part with '?', and '?' matches any character or a blank.
// `name` is a DOS name in upper case; `pattern` comes from normalizeDosName.
bool matchesDosPattern(std::string_view pattern, std::string_view name);

}  // namespace nytax::platform
