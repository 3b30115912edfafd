#pragma once
// Stored texts are PC bytes (code page 437); standard output, JSON and the PDF document
// carry UTF-8.
#include <optional>
#include <string>
#include <string_view>

namespace nytax::platform {

// Printable ASCII stays as it is; every other byte becomes the UTF-8 form of the glyph the
// PC shows for it.
std::string utf8FromCp437(std::string_view bytes);
// The same, added to the end of `out`.
void appendUtf8FromCp437(std::string& out, std::string_view bytes);

// The PC bytes of UTF-8 text, each character the byte whose glyph it is (the reverse of
// `utf8FromCp437`); nothing when the text is no UTF-8 or has a character the code page
// lacks.
std::optional<std::string> cp437FromUtf8(std::string_view text);

}  // namespace nytax::platform
