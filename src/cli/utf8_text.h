#pragma once
// Stored texts are PC bytes (code page 437); standard output and JSON carry UTF-8.
#include <string>
#include <string_view>

namespace nytax::cli {

// Printable ASCII stays as it is; every other byte becomes the UTF-8 form of the glyph the
// PC shows for it.
std::string utf8FromCp437(std::string_view bytes);

}  // namespace nytax::cli
