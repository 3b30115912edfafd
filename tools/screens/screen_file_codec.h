#pragma once
// The binary screen definition file: page markers, text records and field records.
#include <string>
#include <string_view>
#include <vector>

#include "screens/screen_source.h"

namespace nytax::screens {

// The file's bytes for a checked screen definition.
std::string encodeScreenFile(const ScreenSource& source);

// The screen definition a file holds; `errors` gets a message for a record cut short by
// the end of the file (its line is the record's byte offset).
ScreenSource decodeScreenFile(std::string_view bytes, const std::string& fileName, int formType,
                              std::vector<Diagnostic>& errors);

}  // namespace nytax::screens
