#pragma once
// The words of a directive line: separated by blanks; a word in double quotes may hold
// blanks.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nytax::screens {

struct SourceWords {
  std::vector<std::string> words;
  bool unterminatedQuote = false;
};

SourceWords splitSourceWords(std::string_view line);

// A decimal number in [low, high], or nothing.
std::optional<int> parseNumber(std::string_view word, int low, int high);

}  // namespace nytax::screens
