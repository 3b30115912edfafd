#pragma once
// Fields and boxes name a field of the layout's form; this gives each its field row.
#include <vector>

#include "layouts/layout_form.h"
#include "layouts/layout_source.h"

namespace nytax::layouts {

// Sets the row of every field and box item; a fault for each one the form does not have,
// whose row becomes -1.
std::vector<Diagnostic> resolveFieldReferences(LayoutSource& source, const LayoutForm& form);

}  // namespace nytax::layouts
