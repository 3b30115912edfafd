#pragma once
#include <string>

namespace nytax {
struct Program;

// The printed text of field `field` of the current copy, by the field's kind. A field the
// current form does not have prints nothing.
std::string formatFieldForPrint(Program& program, int field);

}  // namespace nytax
