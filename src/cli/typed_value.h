#pragma once
// A value given on the command line stored in a field as the field editor stores what is
// typed: only the characters the editor takes for the field's kind, at most its width.
#include <string>

namespace nytax {
struct FieldDescriptor;
}

namespace nytax::cli {

// False (the field unchanged) when the text has a character the field's kind does not
// take or is wider than the field. Amounts are rounded to whole dollars with
// `roundToDollars`, as the editor does.
bool storeTypedValue(const FieldDescriptor& field, const std::string& text, bool roundToDollars);

}  // namespace nytax::cli
