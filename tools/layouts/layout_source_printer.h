#pragma once
// A layout written out as a layout source: what "print" shows. Compiling the printed source
// gives back the file it was read from.
#include <string>
#include <vector>

#include "layouts/layout_source.h"

namespace nytax::layouts {

// With `lineOrigins`, each printed line's origin in the source's own terms (the byte
// offset of a source read from a compiled file) is added in order, one per line. With
// `itemPerLine` every item gets a line of its own (the same line number again continues a
// line), so that each one's origin is known: it compiles to the same bytes.
std::string printLayoutSource(const LayoutSource& source, std::vector<int>* lineOrigins = nullptr,
                              bool itemPerLine = false);

}  // namespace nytax::layouts
