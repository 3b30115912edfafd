#include "forms/screen_text_codes.h"

#include <cstdint>

namespace nytax {

std::string decodeScreenText(std::string_view coded) {
  std::string drawn;
  for (size_t i = 0; i < coded.size(); ++i) {
    if (coded[i] == ARROW_CODE) {
      drawn += ARROW_TEXT;
    } else if (coded[i] != RUN_CODE) {
      drawn += coded[i];
    } else if (i + 2 < coded.size()) {
      drawn.append(static_cast<uint8_t>(coded[i + 1]), coded[i + 2]);
      i += 2;
    } else {
      break;
    }
  }
  return drawn;
}

}  // namespace nytax
