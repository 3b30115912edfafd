#include "freetype_error_text.h"

namespace nytax::render::module {

// FreeType's error list, included again as a table of its texts.
const char* freetypeErrorText(FT_Error error) {
#undef FTERRORS_H_
#define FT_ERRORDEF(name, code, text) \
  case code:                          \
    return text;
#define FT_ERROR_START_LIST switch (error) {
#define FT_ERROR_END_LIST }
#include FT_ERRORS_H
  return "unknown FreeType error";
}

}  // namespace nytax::render::module
