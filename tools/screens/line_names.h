#pragma once
// The names of form lines: the word a field directive gives a line ("name wages") and the
// form directive gives its form ("form 1 it201"). They become constants of the generated
// form-line header, so they are lower_snake_case words that are not C++ keywords, and a
// line name is given to one field row of its form only.
#include <string_view>
#include <vector>

#include "screens/screen_source.h"

namespace nytax::screens {

// Lower-case letters and digits in words joined by single underscores, starting with a
// letter, and not a keyword of C++.
bool isLineName(std::string_view name);

// The message for a faulty name, naming what it names ("line name", "form name").
std::string lineNameFault(std::string_view what);

// A line name given to a second field row of the form is reported at that field.
std::vector<Diagnostic> checkLineNamesUnique(const ScreenSource& source);

}  // namespace nytax::screens
