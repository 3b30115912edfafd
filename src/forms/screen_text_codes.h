#pragma once
// The drawing codes inside the texts of a screen file: RUN_CODE, a count and a character
// draw the character count times; ARROW_CODE draws "==>".
#include <string>
#include <string_view>

namespace nytax {

constexpr char RUN_CODE = '<';
constexpr char ARROW_CODE = '^';
constexpr std::string_view ARROW_TEXT = "==>";

// The characters a coded text draws; a run code cut short by the end of the text draws
// nothing.
std::string decodeScreenText(std::string_view coded);
// The same, added to `drawn`; the characters between two codes go over at once.
void appendDecodedScreenText(std::string& drawn, std::string_view coded);

}  // namespace nytax
