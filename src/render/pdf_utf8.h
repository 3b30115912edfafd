#pragma once
// Text of the PDF in UTF-8, the encoding its fonts and document information are written
// in: texts of the return as the PC holds them (code page 437).
#include <string>
#include <string_view>

namespace nytax::render {

// Each byte as the glyph the PC shows for it; for titles made of the return's name and
// description.
std::string utf8FromPcText(std::string_view bytes);

}  // namespace nytax::render
