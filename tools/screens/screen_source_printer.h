#pragma once
// A screen definition written out as a screen source: what "decompile" prints. Compiling
// the printed source gives back the file it was read from.
#include <string>

#include "screens/screen_source.h"

namespace nytax::screens {

std::string printScreenSource(const ScreenSource& source);

}  // namespace nytax::screens
