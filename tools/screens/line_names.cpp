/*
 * Decides whether a word can name a form or a form line, and finds line names used twice within a
 * source. The two checks are separate: isLineName looks at the spelling of one word, while
 * checkLineNamesUnique compares the names of all pages of one source without checking their
 * spelling. Neither changes its input or keeps state between calls.
 */
#include "screens/line_names.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <string>

namespace nytax::screens {
namespace {

// The keywords of C++20 that are lower_snake_case words: no constant can be named so.
constexpr std::string_view KEYWORDS[] = {
    "alignas",       "alignof",     "and",
    "and_eq",        "asm",         "auto",
    "bitand",        "bitor",       "bool",
    "break",         "case",        "catch",
    "char",          "char8_t",     "char16_t",
    "char32_t",      "class",       "compl",
    "concept",       "const",       "consteval",
    "constexpr",     "constinit",   "const_cast",
    "continue",      "co_await",    "co_return",
    "co_yield",      "decltype",    "default",
    "delete",        "do",          "double",
    "dynamic_cast",  "else",        "enum",
    "explicit",      "export",      "extern",
    "false",         "float",       "for",
    "friend",        "goto",        "if",
    "inline",        "int",         "long",
    "mutable",       "namespace",   "new",
    "noexcept",      "not",         "not_eq",
    "nullptr",       "operator",    "or",
    "or_eq",         "private",     "protected",
    "public",        "register",    "reinterpret_cast",
    "requires",      "return",      "short",
    "signed",        "sizeof",      "static",
    "static_assert", "static_cast", "struct",
    "switch",        "template",    "this",
    "thread_local",  "throw",       "true",
    "try",           "typedef",     "typeid",
    "typename",      "union",       "unsigned",
    "using",         "virtual",     "void",
    "volatile",      "wchar_t",     "while",
    "xor",           "xor_eq",
};

bool isKeyword(std::string_view name) {
  return std::find(std::begin(KEYWORDS), std::end(KEYWORDS), name) != std::end(KEYWORDS);
}

// Plain ranges keep the test independent of the locale, unlike std::islower.
bool isLowerOrDigit(char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); }

}  // namespace

bool isLineName(std::string_view name) {
  if (name.empty() || name.front() < 'a' || name.front() > 'z' || name.back() == '_') {
    return false;
  }
  for (size_t i = 0; i < name.size(); ++i) {
    // Reading name[i - 1] is in bounds: the first character is known to be a letter, so "_" is met
    // only from i = 1 on. "a__b" fails here, "line_2a" passes.
    if (name[i] == '_' && name[i - 1] == '_') return false;
    if (name[i] != '_' && !isLowerOrDigit(name[i])) return false;
  }
  // Keywords are compared as whole words, so "for" is refused but "for_year" is accepted.
  return !isKeyword(name);
}

std::string lineNameFault(std::string_view what) {
  return std::string(what) +
         " must be lower_snake_case (a-z, 0-9 and single \"_\" between words, starting with a "
         "letter) and not a C++ keyword";
}

std::vector<Diagnostic> checkLineNamesUnique(const ScreenSource& source) {
  std::vector<Diagnostic> errors;
  // One map serves all pages, because a name must be unique in the whole form. It points into
  // `source` and lives only for this call.
  std::map<std::string, const SourceField*> named;
  for (const SourcePage& page : source.pages) {
    for (const SourceField& field : page.fields) {
      if (!field.name) continue;
      const auto [first, added] = named.emplace(*field.name, &field);
      if (added) continue;
      errors.push_back({source.file, field.line,
                        "the line name \"" + *field.name + "\" is already field " +
                            std::to_string(first->second->index) + "'s (line " +
                            std::to_string(first->second->line) + ")"});
    }
  }
  return errors;
}

}  // namespace nytax::screens
