#pragma once
// How `import` refuses a document: the file error of the input, naming the place in the
// document ("copies[2].fields[7]") and what is wrong there.
#include <string>

namespace nytax::cli {

[[noreturn]] void failImport(const std::string& source, const std::string& where,
                             const std::string& what);

}  // namespace nytax::cli
