#pragma once
// The words of a layout source line: separated by blanks; a text in double quotes is one
// word, its characters turned into PC bytes; a word starting with "#" starts a comment.
//
// In a quoted text `\"` and `\\` stand for the characters themselves, `\e` for the escape
// code and `\xHH` for the byte with that hexadecimal value.
#include <string>
#include <string_view>
#include <vector>

namespace nytax::layouts {

struct LayoutWord {
  std::string text;  // as written; for a quoted text, its PC bytes
  bool quoted = false;
};

struct LayoutWords {
  std::vector<LayoutWord> words;
  std::string error;  // the first fault of the line, empty when none
};

LayoutWords splitLayoutWords(std::string_view line);

// PC bytes as a quoted text that reads back as the same bytes.
std::string quoteLayoutText(std::string_view bytes);

}  // namespace nytax::layouts
