#pragma once
// A layout written out as a layout source: what "print" shows. Compiling the printed source
// gives back the file it was read from.
#include <string>

#include "layouts/layout_source.h"

namespace nytax::layouts {

std::string printLayoutSource(const LayoutSource& source);

}  // namespace nytax::layouts
