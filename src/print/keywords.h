#pragma once
#include <string>
#include <string_view>

namespace nytax {
struct PrintStore;

// The text a layout keyword stands for, for the copy being printed. An unknown keyword
// gives 8 spaces.
std::string expandKeyword(PrintStore& print, std::string_view keyword, int copyIndex);

}  // namespace nytax
