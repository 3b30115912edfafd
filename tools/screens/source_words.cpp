/*
 * Splits a directive line into words and reads bounded decimal numbers from them.
 */
#include "screens/source_words.h"

#include <charconv>

namespace nytax::screens {

SourceWords splitSourceWords(std::string_view line) {
  SourceWords result;
  size_t i = 0;
  while (i < line.size()) {
    if (line[i] == ' ' || line[i] == '\t') {
      ++i;
      continue;
    }
    if (line[i] == '"') {
      const size_t end = line.find('"', i + 1);
      if (end == std::string_view::npos) {
        // Words found before the open quote stay in the result.
        result.unterminatedQuote = true;
        return result;
      }
      result.words.emplace_back(line.substr(i + 1, end - i - 1));
      // No blank is needed after a closing quote: "a"b gives the words a and b.
      i = end + 1;
      continue;
    }
    // A quote inside a bare word is an ordinary character.
    size_t end = i;
    while (end < line.size() && line[end] != ' ' && line[end] != '\t') ++end;
    result.words.emplace_back(line.substr(i, end - i));
    i = end;
  }
  return result;
}

std::optional<int> parseNumber(std::string_view word, int low, int high) {
  int value = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  // The whole word must be used up, so 12x is refused, as are an empty word and a value too large
  // for int.
  if (error != std::errc() || end != word.data() + word.size()) return std::nullopt;
  if (value < low || value > high) return std::nullopt;
  return value;
}

}  // namespace nytax::screens
