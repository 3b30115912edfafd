#pragma once
// What a FreeType error code means, in FreeType's own words (the library is built without
// FT_Error_String's table).
#include <ft2build.h>
#include FT_FREETYPE_H

namespace nytax::render::module {

const char* freetypeErrorText(FT_Error error);

}  // namespace nytax::render::module
