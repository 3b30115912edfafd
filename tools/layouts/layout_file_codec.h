#pragma once
// The compiled print layout: the byte stream the program interprets.
#include <string>
#include <string_view>
#include <vector>

#include "layouts/layout_source.h"

namespace nytax::layouts {

// The file's bytes for a checked layout. A "/" next to another "/" reads as a section
// marker, also in the sections the printer skips, so every other pair of slashes (in texts
// or arguments) is kept apart by a command that does nothing.
std::string encodeLayoutFile(const LayoutSource& source);

// The layout a compiled file holds, with `form` as its form; `errors` gets a message (its
// line is the byte offset) for bytes the layout sources do not write.
LayoutSource decodeLayoutFile(std::string_view bytes, const std::string& fileName,
                              const std::string& form, std::vector<Diagnostic>& errors);

// The PCL cursor command that moves to a line (axis 'R') or column ('C'), counted from 1.
std::string pclCursor(int position, char axis);

}  // namespace nytax::layouts
