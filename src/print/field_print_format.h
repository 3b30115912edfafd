#pragma once
#include <string>

namespace nytax {
struct PrintStore;

// The printed text of field `field` of the current copy, by the field's kind. A field the
// current form does not have prints nothing.
std::string formatFieldForPrint(PrintStore& print, int field);

}  // namespace nytax
