#pragma once
// A value given on the command line stored in a field as the field editor stores what is
// typed: only the characters the editor takes for the field's kind, at most its width.
#include <string>

namespace nytax {
struct FieldDescriptor;
}

namespace nytax::cli {

enum class TypedValue {
  STORED,
  REFUSED,    // a character the field's kind does not take, or wider than the field
  TOO_LARGE,  // an amount past the range of an amount
};

// Stores the text unless it is refused (the field then unchanged). Amounts are rounded to
// whole dollars with `roundToDollars`, as the editor does.
TypedValue storeTypedValue(const FieldDescriptor& field, const std::string& text,
                           bool roundToDollars);

}  // namespace nytax::cli
