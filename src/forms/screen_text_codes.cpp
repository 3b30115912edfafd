/*
 * Expands coded screen text in one left-to-right pass; the returning function runs the appending
 * one on an empty string.
 */
#include "forms/screen_text_codes.h"

#include <cstdint>

namespace nytax {

std::string decodeScreenText(std::string_view coded) {
  std::string drawn;
  appendDecodedScreenText(drawn, coded);
  return drawn;
}

void appendDecodedScreenText(std::string& drawn, std::string_view coded) {
  size_t i = 0;
  while (i < coded.size()) {
    size_t code = i;
    while (code < coded.size() && coded[code] != ARROW_CODE && coded[code] != RUN_CODE) ++code;
    drawn.append(coded, i, code - i);
    if (code == coded.size()) return;
    if (coded[code] == ARROW_CODE) {
      drawn += ARROW_TEXT;
      i = code + 1;
    } else if (code + 2 < coded.size()) {
      // The cast keeps a count byte above 127 from turning negative where char is signed: byte 200
      // draws 200 characters, 0 none.
      drawn.append(static_cast<uint8_t>(coded[code + 1]), coded[code + 2]);
      i = code + 3;
    } else {
      return;  // a run code cut short by the end of the text draws nothing
    }
  }
}

}  // namespace nytax
