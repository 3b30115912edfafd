/*
 * Encodes in one left-to-right pass, trying at each position the arrow, then a repeat code, then
 * the plain character.
 */
#include "screens/screen_text_codes.h"

namespace nytax::screens {
namespace {

// Fits a signed char; 300 equal characters become runs of 127, 127 and 46.
constexpr size_t MAX_RUN = 127;
// Shorter runs take no more room written out than as a repeat code.
constexpr size_t MIN_RUN = 4;

size_t runLength(std::string_view text, size_t start) {
  size_t end = start;
  while (end < text.size() && text[end] == text[start] && end - start < MAX_RUN) ++end;
  return end - start;
}

}  // namespace

std::string encodeScreenText(std::string_view drawn) {
  std::string coded;
  size_t i = 0;
  while (i < drawn.size()) {
    if (drawn.substr(i, ARROW_TEXT.size()) == ARROW_TEXT) {
      coded += ARROW_CODE;
      i += ARROW_TEXT.size();
      continue;
    }
    const size_t run = runLength(drawn, i);
    if (run >= MIN_RUN || drawn[i] == RUN_CODE) {
      // A "<" is never written plain: "<<" becomes two codes of one, "<<<<" one code of four.
      const size_t count = drawn[i] == RUN_CODE && run < MIN_RUN ? 1 : run;
      coded += RUN_CODE;
      coded += static_cast<char>(count);
      coded += drawn[i];
      i += count;
    } else {
      coded += drawn[i];
      ++i;
    }
  }
  return coded;
}

}  // namespace nytax::screens
