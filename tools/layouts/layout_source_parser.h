#pragma once
// Reading a layout source: the text a person writes for one form's print layouts.
#include <string>
#include <string_view>
#include <vector>

#include "layouts/layout_source.h"

namespace nytax::layouts {

struct ParsedLayout {
  LayoutSource source;
  std::vector<Diagnostic> errors;
};

ParsedLayout parseLayoutSource(std::string_view text, const std::string& fileName);

}  // namespace nytax::layouts
