#pragma once
// The drawing codes of a screen text (forms/screen_text_codes.h): texts are compiled with
// the codes and printed back without them.
#include <string>
#include <string_view>

#include "forms/screen_text_codes.h"

namespace nytax::screens {

// The canonical coded form of the characters drawn: "==>" becomes "^", a run of four or
// more equal characters a repeat code, and a lone "<" a repeat code of one.
std::string encodeScreenText(std::string_view drawn);

}  // namespace nytax::screens
