#pragma once
// The drawing codes of a screen text: "<", a count and a character draw the character count
// times; "^" draws "==>". Texts are compiled with the codes and printed back without them.
#include <string>
#include <string_view>

namespace nytax::screens {

// The canonical coded form of the characters drawn: "==>" becomes "^", a run of four or
// more equal characters a repeat code, and a lone "<" a repeat code of one.
std::string encodeScreenText(std::string_view drawn);

// The characters a coded text draws.
std::string decodeScreenText(std::string_view coded);

}  // namespace nytax::screens
