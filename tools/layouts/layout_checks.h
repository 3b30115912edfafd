#pragma once
// What a layout must satisfy before the program may print from it: texts that cannot read
// as commands, codes that keep to their line, known keywords, boxes on fields that hold one
// character, and pages within the paper.
#include <string_view>
#include <vector>

#include "layouts/layout_form.h"
#include "layouts/layout_source.h"

namespace nytax::layouts {

// The layout's field rows must have been resolved against the same form.
std::vector<Diagnostic> checkLayout(const LayoutSource& source, const LayoutForm& form);

// Columns a text takes on paper: printer escape sequences in it take none.
int printedColumns(std::string_view bytes);

}  // namespace nytax::layouts
