/*
 * Converts between the characters a text draws and their shorter coded form. Encoding goes from
 * left to right, trying the arrow before a run at each position; decoding expands each code in one
 * pass.
 */
#include "screens/screen_text_codes.h"

namespace nytax::screens {
namespace {

constexpr char REPEAT = '<';
constexpr char ARROW = '^';
constexpr std::string_view ARROW_TEXT = "==>";
// The count is stored in one char, and 127 is the largest value a signed char holds.
constexpr size_t MAX_REPEAT = 127;
// Shorter runs take no more room written out than as a repeat code.
constexpr size_t MIN_REPEAT = 4;

// A run of 130 equal characters is cut into 127 and 3, and the last 3 are then written out
// plainly.
size_t runLength(std::string_view text, size_t start) {
  size_t end = start;
  while (end < text.size() && text[end] == text[start] && end - start < MAX_REPEAT) ++end;
  return end - start;
}

}  // namespace

std::string encodeScreenText(std::string_view drawn) {
  std::string coded;
  size_t i = 0;
  while (i < drawn.size()) {
    if (drawn.substr(i, ARROW_TEXT.size()) == ARROW_TEXT) {
      coded += ARROW;
      i += ARROW_TEXT.size();
      continue;
    }
    const size_t run = runLength(drawn, i);
    if (run >= MIN_REPEAT || drawn[i] == REPEAT) {
      // A short run of "<" is coded one at a time, so "<<" becomes two codes with count 1, while
      // "<<<<" is one code with count 4.
      const size_t count = drawn[i] == REPEAT && run < MIN_REPEAT ? 1 : run;
      coded += REPEAT;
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

std::string decodeScreenText(std::string_view coded) {
  std::string drawn;
  for (size_t i = 0; i < coded.size(); ++i) {
    if (coded[i] == ARROW) {
      drawn += ARROW_TEXT;
    } else if (coded[i] != REPEAT) {
      drawn += coded[i];
    } else if (i + 2 < coded.size()) {
      // The cast keeps a count byte above 127 from turning negative where char is signed.
      drawn.append(static_cast<uint8_t>(coded[i + 1]), coded[i + 2]);
      i += 2;
    } else {
      break;  // a repeat code cut short by the end of the text draws nothing
    }
  }
  return drawn;
}

}  // namespace nytax::screens
