#pragma once
// Compiling a screen source into a screen definition file, and reading a file back.
#include <string>
#include <string_view>
#include <vector>

#include "screens/screen_source.h"

namespace nytax::screens {

struct CompiledScreen {
  ScreenSource source;
  std::string bytes;  // empty when there are errors
  std::vector<Diagnostic> errors;
};

CompiledScreen compileScreenSource(std::string_view text, const std::string& fileName);

// The source text of a compiled file of the given form type; `errors` as for decoding.
std::string decompileScreenFile(std::string_view bytes, const std::string& fileName, int formType,
                                std::vector<Diagnostic>& errors);

}  // namespace nytax::screens
