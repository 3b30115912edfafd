#pragma once
// A value of `show --json` stored back into its field: texts as UTF-8 no wider than the
// field, one-character codes, whole numbers, and amounts and percentages as the whole
// numbers of hundredths the document holds them in.
#include <optional>
#include <string>

#include "cli/json_document.h"

namespace nytax {
struct FieldDescriptor;
}

namespace nytax::cli {

// Stores the value when it suits the field's kind and width; otherwise leaves the field
// as it was and returns what is wrong with the value (empty when nothing is).
std::string storeImportedValue(const FieldDescriptor& field, const Json& value);

// A one-character code as the document writes it: "" for the unset (zero) byte; nothing
// when the value is no such text.
std::optional<char> importedCode(const Json& value);

}  // namespace nytax::cli
