#pragma once
// Reading a screen source: the text a person writes for one form type's screens.
#include <string>
#include <string_view>
#include <vector>

#include "screens/screen_source.h"

namespace nytax::screens {

struct ParsedSource {
  ScreenSource source;
  std::vector<Diagnostic> errors;
};

ParsedSource parseScreenSource(std::string_view text, const std::string& fileName);

}  // namespace nytax::screens
